#!/usr/bin/env bash
# The opponent scores: the crowd groans, a falling 'aww' of voices that sinks into murmur.
. "$(dirname "$0")/lib.sh"
voice aww.wav 60 oohs@100 r/0.3 C4+A3+E3/0.6 B3+G3+D3/0.6 A3+F3+C3/1.3
gen noise.wav synth 3 pinknoise bandpass 700 1.2q bend 0.3,-500,1.8 fade q 0.4 3 1.6
gen vowel.wav synth 3 sawtooth 240 lowpass 900 bend 0.3,-600,1.8 tremolo 5 30 fade q 0.5 3 1.5
gen grumble.wav synth 3 brownnoise lowpass 500 fade q 0.8 3 1.5
mix groan.wav -v 1 aww.wav -v 0.5 noise.wav -v 0.08 vowel.wav -v 0.4 grumble.wav
cut groan.wav s.wav 3.2
finish s.wav -18
