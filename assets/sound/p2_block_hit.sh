#!/usr/bin/env bash
# The ball off the opponent's bar: a lower, hollow marimba tonk, unlike the player's ping.
. "$(dirname "$0")/lib.sh"
voice tonk.wav 120 marimba@115 G4/0.3
gen a.wav synth 0.24 square 392 lowpass 1400 fade l 0 0.24 0.23
gen b.wav synth 0.07 sine 180-90 fade l 0 0.07 0.068
mix p.wav -v 2.5 tonk.wav -v 0.15 a.wav -v 0.35 b.wav
cut p.wav s.wav 0.25
finish s.wav -18
