#!/usr/bin/env bash
# The opponent scores: the crowd groans, a falling 'aww' that sinks into murmur.
. "$(dirname "$0")/lib.sh"
gen aww.wav synth 3 pinknoise bandpass 700 1.2q bend 0.3,-500,1.8 fade q 0.4 3 1.6
gen vowel.wav synth 3 sawtooth 240 lowpass 900 bend 0.3,-600,1.8 tremolo 5 30 fade q 0.5 3 1.5
gen grumble.wav synth 3 brownnoise lowpass 500 fade q 0.8 3 1.5
mix groan.wav -v 0.7 aww.wav -v 0.12 vowel.wav -v 0.4 grumble.wav
finish groan.wav -19
