#!/usr/bin/env bash
# A panel slides in: a soft whoosh rising.
. "$(dirname "$0")/lib.sh"
gen w.wav synth 0.3 noise bandpass 900 1q bend 0,1800,0.3 fade t 0.1 0.3 0.12
finish w.wav -19
