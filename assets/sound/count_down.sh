#!/usr/bin/env bash
# Count-down before kick-off: one clear beep per digit, a glockenspiel A over a sine.
. "$(dirname "$0")/lib.sh"
voice glock.wav 120 glock@110 A5/0.4
gen beep.wav synth 0.18 sine 880 fade l 0.005 0.18 0.12
mix b.wav -v 3 glock.wav -v 0.15 beep.wav
cut b.wav s.wav 0.3
finish s.wav -18
