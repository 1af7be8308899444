#!/usr/bin/env bash
# A new item: a sparkling upward arpeggio of bells.
. "$(dirname "$0")/lib.sh"
voice a.wav 600 bell G5/1 B5/1 D6/1 G6/1 B6/3
gen sp.wav synth 1.0 noise highpass 6000 tremolo 40 90 fade t 0.2 1.0 0.5
mix n.wav -v 0.9 a.wav -v 0.06 sp.wav
finish n.wav -18
