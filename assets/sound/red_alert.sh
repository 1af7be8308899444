#!/usr/bin/env bash
# Last seconds of the match: a hurried two-pulse alarm.
. "$(dirname "$0")/lib.sh"
gen a.wav synth 0.09 square 988 lowpass 3500 fade t 0.004 0.09 0.02 : synth 0.04 sine 0 gain -120 : synth 0.09 square 1175 lowpass 3500 fade t 0.004 0.09 0.02
finish a.wav -19
