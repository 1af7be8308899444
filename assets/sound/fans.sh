#!/usr/bin/env bash
# The crowd during play: a 12 s loop of murmur whose voices swell and ebb, with scattered claps.
# The game plays it quietly under the match, so it is made at the common level.
. "$(dirname "$0")/lib.sh"
gen low.wav synth 13 pinknoise bandpass 450 1.2q tremolo 0.23 45
gen mid.wav synth 13 pinknoise bandpass 1100 1.5q tremolo 0.37 55
gen high.wav synth 13 pinknoise bandpass 2300 2q tremolo 0.61 60
gen claps.wav synth 13 noise bandpass 1700 1.5q tremolo 5.3 90 tremolo 7.1 80 tremolo 0.17 100
mix raw.wav -v 0.7 low.wav -v 0.6 mid.wav -v 0.35 high.wav -v 0.08 claps.wav
# Heard from the stands across the field: the top is softened.
sx raw.wav crowd.wav lowpass 5000
seam crowd.wav loop.wav 1
finish_loop loop.wav -18
