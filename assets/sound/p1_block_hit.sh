#!/usr/bin/env bash
# The ball off the player's own bar: a bright glassy glockenspiel ping over a small knock.
. "$(dirname "$0")/lib.sh"
voice ping.wav 120 glock@115 E6/0.3
gen a.wav synth 0.28 sine 1318 fade l 0 0.28 0.27
gen c.wav synth 0.05 sine 500-250 fade l 0 0.05 0.048
mix p.wav -v 3 ping.wav -v 0.15 a.wav -v 0.3 c.wav
cut p.wav s.wav 0.3
finish s.wav -18
