#!/usr/bin/env bash
# A cannon shot: a deep boom with a burst of smoke.
. "$(dirname "$0")/lib.sh"
gen low.wav synth 0.7 sine 90-32 fade l 0 0.7 0.65
gen burst.wav synth 0.5 noise lowpass 1400 fade l 0 0.5 0.48
gen crack.wav synth 0.05 noise highpass 1000 fade l 0 0.05 0.048
mix raw.wav -v 0.9 low.wav -v 0.5 burst.wav -v 0.3 crack.wav
sx raw.wav b.wav overdrive 6 lowpass 3000
finish b.wav -15
