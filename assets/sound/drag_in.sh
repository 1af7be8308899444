#!/usr/bin/env bash
# Drawing a bar: a soft scratch, played very quietly and pitched up while the finger moves.
. "$(dirname "$0")/lib.sh"
gen s.wav synth 0.12 noise bandpass 1400 1.5q fade t 0.02 0.12 0.06
finish s.wav -19
