#!/usr/bin/env bash
# The hush emote: a sly falling whisper over a low tritone on a bassoon.
. "$(dirname "$0")/lib.sh"
gen shh.wav synth 0.6 noise highpass 2500 lowpass 7000 fade t 0.08 0.6 0.3
voice low.wav 300 bassoon@100 E3/1 Bb2/2
mix d.wav -v 0.3 shh.wav -v 2 low.wav
cut d.wav s.wav 1.0
finish s.wav -18
