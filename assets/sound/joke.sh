#!/usr/bin/env bash
# The joker emote: a cartoon spring boing with a cuica's squeak.
. "$(dirname "$0")/lib.sh"
voice cuica.wav 60 drums@100 r/0.05 opencuica/0.6
gen b.wav synth 0.6 sine 300-700 tremolo 14 60 fade t 0.005 0.6 0.4
gen k.wav synth 0.05 sine 900-300 fade l 0 0.05 0.04
cat_ j.wav k.wav b.wav
mix jc.wav -v 0.5 j.wav -v 2 cuica.wav
cut jc.wav s.wav 0.7
finish s.wav -18
