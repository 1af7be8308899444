#!/usr/bin/env bash
# The player's cannon pops out: the same bright figure falling.
. "$(dirname "$0")/lib.sh"
voice down.wav 480 xylophone@110 C6/1 G5/1 E5/1 C5/2
gen fall.wav synth 0.55 sine 900-300 fade t 0.01 0.55 0.2
mix c.wav -v 4 down.wav -v 0.1 fall.wav
cut c.wav s.wav 0.9
finish s.wav -18
