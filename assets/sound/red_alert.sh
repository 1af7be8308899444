#!/usr/bin/env bash
# Last seconds of the match: a hurried two-pulse alarm of a square lead doubled by square waves.
. "$(dirname "$0")/lib.sh"
voice lead.wav 60 squarelead@110 B5/0.09 r/0.04 D6/0.09
gen a.wav synth 0.09 square 988 lowpass 3500 fade t 0.004 0.09 0.02 : synth 0.04 sine 0 gain -120 : synth 0.09 square 1175 lowpass 3500 fade t 0.004 0.09 0.02
mix r.wav -v 3 lead.wav -v 0.15 a.wav
cut r.wav s.wav 0.3
finish s.wav -18
