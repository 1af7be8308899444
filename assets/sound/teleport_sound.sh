#!/usr/bin/env bash
# The teleport booster: a shimmering phased sweep, there and back, traced by a crystal arpeggio.
. "$(dirname "$0")/lib.sh"
voice run.wav 960 crystal@100 C6/1 E6/1 G6/1 C7/1 E7/1 G7/1 E7/1 C7/1 G6/1 E6/1 C6/2
gen up.wav synth 0.4 sine 300-1800 fade t 0.02 0.4 0.05
gen down.wav synth 0.35 sine 1800-600 fade t 0 0.35 0.25
cat_ sweep.wav up.wav down.wav
sx sweep.wav ph.wav phaser 0.8 0.74 3 0.4 0.5 -t
gen sh.wav synth 0.75 noise highpass 5000 tremolo 30 90 fade t 0.1 0.75 0.3
mix t.wav -v 2.5 run.wav -v 0.3 ph.wav -v 0.05 sh.wav
cut t.wav s.wav 1.0
finish s.wav -18
