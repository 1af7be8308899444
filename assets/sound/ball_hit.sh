#!/usr/bin/env bash
# The ball off a wall: a short padded thump, a soft kick drum under a slap.
. "$(dirname "$0")/lib.sh"
voice kick.wav 120 drums@90 kick/0.2
gen thump.wav synth 0.09 sine 240-90 fade l 0 0.09 0.08
gen slap.wav synth 0.04 noise lowpass 2500 fade l 0 0.04 0.038
mix h.wav -v 3 kick.wav -v 0.3 thump.wav -v 0.3 slap.wav
cut h.wav s.wav 0.2
finish s.wav -18
