#!/usr/bin/env bash
# The player's cannon pops out: the same bright figure falling.
. "$(dirname "$0")/lib.sh"
voice down.wav 480 pluck C6/1 G5/1 E5/1 C5/2
gen fall.wav synth 0.55 sine 900-300 fade t 0.01 0.55 0.2
mix c.wav -v 0.8 down.wav -v 0.2 fall.wav
finish c.wav -19
