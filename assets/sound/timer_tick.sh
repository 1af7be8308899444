#!/usr/bin/env bash
# Match clock: a dry woodblock tick, the shortest sound of the game.
. "$(dirname "$0")/lib.sh"
gen tick.wav synth 0.03 sine 1500 fade l 0 0.03 0.028
gen body.wav synth 0.03 square 750 lowpass 2000 fade l 0 0.03 0.025
mix t.wav -v 0.6 tick.wav -v 0.4 body.wav
finish t.wav -22
