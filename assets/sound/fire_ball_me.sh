#!/usr/bin/env bash
# The player's bar makes a power ball: a bright blazing rush upward on a swelling cymbal.
. "$(dirname "$0")/lib.sh"
voice swell.wav 60 reversecymbal@110 C4/1.2
gen rush.wav synth 1.0 noise bandpass 1400 0.8q bend 0,1600,1.0 fade t 0.05 1.0 0.5
gen tone.wav synth 1.0 sawtooth 220-660 lowpass 2000 fade t 0.05 1.0 0.6
gen crack.wav synth 1.0 noise highpass 4000 tremolo 23 85 fade t 0.1 1.0 0.6
mix f.wav -v 1.5 swell.wav -v 0.4 rush.wav -v 0.15 tone.wav -v 0.12 crack.wav
cut f.wav s.wav 1.1
finish s.wav -18
