#!/usr/bin/env bash
# The hush emote: a sly falling whisper over a low tritone.
. "$(dirname "$0")/lib.sh"
gen shh.wav synth 0.6 noise highpass 2500 lowpass 7000 fade t 0.08 0.6 0.3
voice low.wav 300 bass E3/1 Bb2/2
mix d.wav -v 0.4 shh.wav -v 0.6 low.wav
finish d.wav -19
