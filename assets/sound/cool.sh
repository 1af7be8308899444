#!/usr/bin/env bash
# The cool emote: a smooth, relaxed two-note step upward on an electric piano, over a sine slide
# with a shimmer.
. "$(dirname "$0")/lib.sh"
voice keys.wav 60 epiano@100 G4/0.25 E5/0.5
gen a.wav synth 0.25 sine 392-523 fade t 0.01 0.25 0.05
gen b.wav synth 0.4 sine 659 tremolo 6 30 fade t 0.01 0.4 0.3
cat_ ab.wav a.wav b.wav
gen s.wav synth 0.65 sine 1318 fade t 0.2 0.65 0.4
mix c.wav -v 2.5 keys.wav -v 0.2 ab.wav -v 0.06 s.wav
cut c.wav s2.wav 1.0
finish s2.wav -18
