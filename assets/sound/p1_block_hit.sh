#!/usr/bin/env bash
# The ball off the player's own bar: a bright glassy ping.
. "$(dirname "$0")/lib.sh"
gen a.wav synth 0.28 sine 1318 fade l 0 0.28 0.27
gen b.wav synth 0.16 sine 2637 fade l 0 0.16 0.15
gen c.wav synth 0.05 sine 500-250 fade l 0 0.05 0.048
mix p.wav -v 0.6 a.wav -v 0.3 b.wav -v 0.5 c.wav
finish p.wav -18
