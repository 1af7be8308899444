#!/usr/bin/env bash
# The crowd during play: a 12 s loop of murmur whose voices swell and ebb, with scattered claps.
. "$(dirname "$0")/lib.sh"
gen low.wav synth 13 pinknoise bandpass 450 1.2q tremolo 0.23 45
gen mid.wav synth 13 pinknoise bandpass 1100 1.5q tremolo 0.37 55
gen high.wav synth 13 pinknoise bandpass 2300 2q tremolo 0.61 60
gen claps.wav synth 13 noise bandpass 1700 1.5q tremolo 6.3 100 tremolo 0.17 100
mix crowd.wav -v 0.7 low.wav -v 0.6 mid.wav -v 0.35 high.wav -v 0.08 claps.wav
seam crowd.wav loop.wav 1
finish_loop loop.wav -24
