#!/usr/bin/env bash
# The opponent's cannon pops in: a darker rising figure in minor.
. "$(dirname "$0")/lib.sh"
voice up.wav 480 bass A2/1 C3/1 E3/1 A3/2
gen rise.wav synth 0.55 square 110-330 lowpass 800 fade t 0.01 0.55 0.2
mix c.wav -v 0.8 up.wav -v 0.2 rise.wav
finish c.wav -18
