#!/usr/bin/env bash
# The ball off the opponent's bar: a lower, hollow square-wave tonk, unlike the player's ping.
. "$(dirname "$0")/lib.sh"
gen a.wav synth 0.24 square 392 lowpass 1400 fade l 0 0.24 0.23
gen b.wav synth 0.07 sine 180-90 fade l 0 0.07 0.068
mix p.wav -v 0.5 a.wav -v 0.6 b.wav
finish p.wav -18
