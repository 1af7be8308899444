#!/usr/bin/env bash
# The teleport booster: a shimmering phased sweep, there and back.
. "$(dirname "$0")/lib.sh"
gen up.wav synth 0.4 sine 300-1800 fade t 0.02 0.4 0.05
gen down.wav synth 0.35 sine 1800-600 fade t 0 0.35 0.25
cat_ sweep.wav up.wav down.wav
sx sweep.wav ph.wav phaser 0.8 0.74 3 0.4 0.5 -t
gen sh.wav synth 0.75 noise highpass 5000 tremolo 30 90 fade t 0.1 0.75 0.3
mix t.wav -v 0.8 ph.wav -v 0.08 sh.wav
finish t.wav -18
