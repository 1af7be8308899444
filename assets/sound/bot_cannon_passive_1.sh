#!/usr/bin/env bash
# The opponent's cannon pops out: the darker figure falling.
. "$(dirname "$0")/lib.sh"
voice down.wav 480 synthbass@110 A3/1 E3/1 C3/1 A2/2
gen fall.wav synth 0.55 square 330-110 lowpass 800 fade t 0.01 0.55 0.2
mix c.wav -v 1.5 down.wav -v 0.1 fall.wav
cut c.wav s.wav 0.9
finish s.wav -18
