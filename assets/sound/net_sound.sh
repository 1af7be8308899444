#!/usr/bin/env bash
# The ball into the net: a swish and the rattle of the mesh, shakers over filtered noise.
. "$(dirname "$0")/lib.sh"
voice shake.wav 480 drums@100 cabasa/1 maracas/1 cabasa/1 r/1
gen swish.wav synth 0.45 noise bandpass 2200 1.2q fade t 0.02 0.45 0.35
gen rattle.wav synth 0.5 noise lowpass 1800 tremolo 34 90 fade t 0.04 0.5 0.4
gen thud.wav synth 0.12 sine 150-60 fade l 0 0.12 0.11
mix n.wav -v 2 shake.wav -v 0.3 swish.wav -v 0.3 rattle.wav -v 0.4 thud.wav
cut n.wav s.wav 0.6
finish s.wav -18
