#!/usr/bin/env bash
# A new item: a sparkling upward arpeggio on a glockenspiel, with a shimmer.
. "$(dirname "$0")/lib.sh"
voice a.wav 600 glock@105 G5/1 B5/1 D6/1 G6/1 B6/3
gen sp.wav synth 1.0 noise highpass 6000 tremolo 40 90 fade t 0.2 1.0 0.5
mix n.wav -v 0.9 a.wav -v 0.06 sp.wav
cut n.wav s.wav 1.4
finish s.wav -18
