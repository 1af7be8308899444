#!/usr/bin/env bash
# The opponent's cannon pops in: a darker rising figure in minor on a synth bass, over a square sweep.
. "$(dirname "$0")/lib.sh"
voice up.wav 480 synthbass@110 A2/1 C3/1 E3/1 A3/2
gen rise.wav synth 0.55 square 110-330 lowpass 800 fade t 0.01 0.55 0.2
mix c.wav -v 1.5 up.wav -v 0.1 rise.wav
cut c.wav s.wav 0.9
finish s.wav -18
