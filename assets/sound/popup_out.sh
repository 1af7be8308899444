#!/usr/bin/env bash
# A panel slides out: a soft whoosh falling.
. "$(dirname "$0")/lib.sh"
gen w.wav synth 0.28 noise bandpass 2200 1q bend 0,-1800,0.28 fade t 0.05 0.28 0.15
finish w.wav -19
