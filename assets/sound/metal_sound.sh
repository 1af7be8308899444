#!/usr/bin/env bash
# The ball off a goal post: a metallic clang of inharmonic partials that rings out.
. "$(dirname "$0")/lib.sh"
gen p1.wav synth 0.9 sine 523 fade l 0 0.9 0.88
gen p2.wav synth 0.6 sine 1377 fade l 0 0.6 0.58
gen p3.wav synth 0.4 sine 2213 fade l 0 0.4 0.39
gen p4.wav synth 0.25 sine 3467 fade l 0 0.25 0.24
gen hit.wav synth 0.02 noise highpass 1500 fade l 0 0.02 0.019
mix m.wav -v 0.5 p1.wav -v 0.35 p2.wav -v 0.25 p3.wav -v 0.15 p4.wav -v 0.4 hit.wav
finish m.wav -19
