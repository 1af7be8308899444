#!/usr/bin/env bash
# A cannon shot: a taiko hit on a deep boom with a burst of smoke.
. "$(dirname "$0")/lib.sh"
voice taiko.wav 120 taiko@127 C3/1
gen low.wav synth 0.7 sine 90-32 fade l 0 0.7 0.65
gen burst.wav synth 0.5 noise lowpass 1400 fade l 0 0.5 0.48
gen crack.wav synth 0.05 noise highpass 1000 fade l 0 0.05 0.048
mix raw.wav -v 2.5 taiko.wav -v 0.5 low.wav -v 0.4 burst.wav -v 0.2 crack.wav
sx raw.wav b.wav gain -n -3 overdrive 4 lowpass 3000
cut b.wav s.wav 0.8
finish s.wav -17
