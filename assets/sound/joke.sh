#!/usr/bin/env bash
# The joker emote: a cartoon spring boing.
. "$(dirname "$0")/lib.sh"
gen b.wav synth 0.6 sine 300-700 tremolo 14 60 fade t 0.005 0.6 0.4
gen k.wav synth 0.05 sine 900-300 fade l 0 0.05 0.04
cat_ j.wav k.wav b.wav
finish j.wav -19
