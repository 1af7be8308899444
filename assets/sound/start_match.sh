#!/usr/bin/env bash
# Kick-off whistle: a referee's long whistle over a trilled pea tone with a little breath.
. "$(dirname "$0")/lib.sh"
voice whistle.wav 60 drums@120 longwhistle/0.7
gen tone.wav synth 0.7 sine 2650 tremolo 28 70 fade t 0.02 0.7 0.12
gen breath.wav synth 0.7 noise highpass 1800 lowpass 5000 fade t 0.03 0.7 0.15
mix w.wav -v 1 whistle.wav -v 0.12 tone.wav -v 0.1 breath.wav
cut w.wav s.wav 0.9
finish s.wav -17
