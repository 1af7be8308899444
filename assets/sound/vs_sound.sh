#!/usr/bin/env bash
# The versus screen: a rush into a heavy impact.
. "$(dirname "$0")/lib.sh"
gen rush.wav synth 0.4 noise bandpass 700 1q bend 0,2400,0.4 fade t 0.3 0.4 0.02
gen boom.wav synth 0.9 sine 110-38 fade l 0 0.9 0.85
gen crash.wav synth 0.9 noise highpass 2500 fade l 0 0.9 0.85
mix hit.wav -v 0.9 boom.wav -v 0.3 crash.wav
cat_ v.wav rush.wav hit.wav
finish v.wav -16
