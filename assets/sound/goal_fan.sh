#!/usr/bin/env bash
# The player scores: the crowd's roar swells up, with whistles, and dies away.
. "$(dirname "$0")/lib.sh"
gen roar.wav synth 4 pinknoise bandpass 900 0.8q fade q 1.5 4 2.0
gen bright.wav synth 4 noise bandpass 2600 1.5q tremolo 7 40 fade q 1.6 4 1.8
gen whistle.wav synth 1.1 sine 0 gain -120 : synth 0.5 sine 2200-3100 fade t 0.05 0.5 0.1 : synth 0.4 sine 0 gain -120 : synth 0.6 sine 2500-3300 fade t 0.05 0.6 0.2 : synth 1.4 sine 0 gain -120
gen claps.wav synth 4 noise bandpass 1700 1.5q tremolo 8.1 100 fade q 1.8 4 1.5
mix cheer.wav -v 0.8 roar.wav -v 0.3 bright.wav -v 0.12 whistle.wav -v 0.18 claps.wav
finish cheer.wav -17
