#!/usr/bin/env bash
# A power ball burns a bar: a fiery crackling whoosh.
. "$(dirname "$0")/lib.sh"
gen roar.wav synth 0.9 brownnoise lowpass 1200 fade t 0.05 0.9 0.5
gen hiss.wav synth 0.9 noise highpass 3000 tremolo 19 80 fade t 0.02 0.9 0.6
gen pop.wav synth 0.06 noise bandpass 1800 2q fade l 0 0.06 0.05
mix b.wav -v 0.7 roar.wav -v 0.25 hiss.wav -v 0.5 pop.wav
finish b.wav -18
