#!/usr/bin/env bash
# The player's cannon pops in: a bright rising xylophone arpeggio over a rising sweep.
. "$(dirname "$0")/lib.sh"
voice up.wav 480 xylophone@110 C5/1 E5/1 G5/1 C6/2
gen rise.wav synth 0.55 sine 300-900 fade t 0.01 0.55 0.2
mix c.wav -v 4 up.wav -v 0.1 rise.wav
cut c.wav s.wav 0.9
finish s.wav -18
