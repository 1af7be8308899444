#!/usr/bin/env bash
# The ball off a wall: a short padded thump.
. "$(dirname "$0")/lib.sh"
gen thump.wav synth 0.09 sine 240-90 fade l 0 0.09 0.08
gen slap.wav synth 0.04 noise lowpass 2500 fade l 0 0.04 0.038
mix h.wav -v 0.9 thump.wav -v 0.35 slap.wav
finish h.wav -18
