#!/usr/bin/env bash
# The player's bar makes a power ball: a bright blazing rush upward.
. "$(dirname "$0")/lib.sh"
gen rush.wav synth 1.0 noise bandpass 1400 0.8q bend 0,1600,1.0 fade t 0.05 1.0 0.5
gen tone.wav synth 1.0 sawtooth 220-660 lowpass 2000 fade t 0.05 1.0 0.6
gen crack.wav synth 1.0 noise highpass 4000 tremolo 23 85 fade t 0.1 1.0 0.6
mix f.wav -v 0.6 rush.wav -v 0.25 tone.wav -v 0.2 crack.wav
finish f.wav -17
