#!/usr/bin/env bash
# The ball into the net: a swish and the rattle of the mesh.
. "$(dirname "$0")/lib.sh"
gen swish.wav synth 0.45 noise bandpass 2200 1.2q fade t 0.02 0.45 0.35
gen rattle.wav synth 0.5 noise lowpass 1800 tremolo 34 90 fade t 0.04 0.5 0.4
gen thud.wav synth 0.12 sine 150-60 fade l 0 0.12 0.11
mix n.wav -v 0.5 swish.wav -v 0.4 rattle.wav -v 0.7 thud.wav
finish n.wav -18
