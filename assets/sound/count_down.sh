#!/usr/bin/env bash
# Count-down before kick-off: one clear beep per digit.
. "$(dirname "$0")/lib.sh"
gen beep.wav synth 0.18 sine 880 fade l 0.005 0.18 0.12
gen over.wav synth 0.18 sine 1760 fade l 0.005 0.18 0.15
mix b.wav -v 0.8 beep.wav -v 0.25 over.wav
finish b.wav -18
