#!/usr/bin/env bash
# The ball off a goal post: a metallic clang, a tubular bell and a ride bell over inharmonic
# partials that ring out.
. "$(dirname "$0")/lib.sh"
voice bell.wav 120 tubular@110 C5/1
voice ride.wav 120 drums@110 ridebell/1
gen p1.wav synth 0.9 sine 523 fade l 0 0.9 0.88
gen p2.wav synth 0.6 sine 1377 fade l 0 0.6 0.58
gen p3.wav synth 0.4 sine 2213 fade l 0 0.4 0.39
gen p4.wav synth 0.25 sine 3467 fade l 0 0.25 0.24
gen hit.wav synth 0.02 noise highpass 1500 fade l 0 0.02 0.019
mix m.wav -v 0.9 bell.wav -v 2 ride.wav -v 0.12 p1.wav -v 0.1 p2.wav -v 0.08 p3.wav -v 0.05 p4.wav -v 0.12 hit.wav
cut m.wav s.wav 1.0
finish s.wav -18
