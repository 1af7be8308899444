#!/usr/bin/env bash
# The crowd during play: a 12 s loop of applause over a murmur whose voices swell and ebb.
. "$(dirname "$0")/lib.sh"
voice applause.wav 60 applause@80 C4/13
gen low.wav synth 13 pinknoise bandpass 450 1.2q tremolo 0.23 45
gen mid.wav synth 13 pinknoise bandpass 1100 1.5q tremolo 0.37 55
gen high.wav synth 13 pinknoise bandpass 2300 2q tremolo 0.61 60
sx applause.wav applause13.wav trim 0 13 tremolo 0.29 40
mix raw.wav -v 1 applause13.wav -v 0.5 low.wav -v 0.4 mid.wav -v 0.25 high.wav
# Heard from the stands across the field: the top is softened.
sx raw.wav crowd.wav lowpass 5000
seam crowd.wav loop.wav 1
finish_loop loop.wav -18
