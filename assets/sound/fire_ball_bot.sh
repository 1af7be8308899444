#!/usr/bin/env bash
# The opponent's power ball: a lower, heavier rumbling rush.
. "$(dirname "$0")/lib.sh"
gen rush.wav synth 1.0 brownnoise bandpass 500 0.8q bend 0,1200,1.0 fade t 0.05 1.0 0.5
gen tone.wav synth 1.0 sawtooth 110-220 lowpass 900 fade t 0.05 1.0 0.6
gen crack.wav synth 1.0 noise bandpass 2000 1q tremolo 17 85 fade t 0.1 1.0 0.6
mix f.wav -v 0.7 rush.wav -v 0.3 tone.wav -v 0.15 crack.wav
finish f.wav -18
