#!/usr/bin/env bash
# Kick-off whistle: a trilled pea whistle with a little breath.
. "$(dirname "$0")/lib.sh"
gen tone.wav synth 0.7 sine 2650 tremolo 28 70 fade t 0.02 0.7 0.12
gen breath.wav synth 0.7 noise highpass 1800 lowpass 5000 fade t 0.03 0.7 0.15
mix w.wav -v 0.8 tone.wav -v 0.12 breath.wav
finish w.wav -17
