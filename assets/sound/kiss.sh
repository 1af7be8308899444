#!/usr/bin/env bash
# The kiss emote: a quick smack and a sweet rising chirp.
. "$(dirname "$0")/lib.sh"
gen smack.wav synth 0.04 noise bandpass 1200 2q fade l 0 0.04 0.035
gen chirp.wav synth 0.3 sine 700-1600 fade t 0.01 0.3 0.15
cat_ k.wav smack.wav chirp.wav
finish k.wav -18
