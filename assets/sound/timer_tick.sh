#!/usr/bin/env bash
# Match clock: a dry woodblock tick, the shortest sound of the game.
. "$(dirname "$0")/lib.sh"
voice wood.wav 120 drums@100 hiwood/0.2
gen tick.wav synth 0.03 sine 1500 fade l 0 0.03 0.028
mix t.wav -v 2 wood.wav -v 0.06 tick.wav
cut t.wav s.wav 0.09
finish s.wav -18
