#!/usr/bin/env bash
# A goal or the field shrinks: a wobbling fall in pitch.
. "$(dirname "$0")/lib.sh"
gen w.wav synth 0.7 square 900-200 lowpass 2500 tremolo 12 60 fade t 0.01 0.7 0.2
gen s.wav synth 0.7 sine 1800-400 fade t 0.01 0.7 0.3
mix sh.wav -v 0.5 w.wav -v 0.3 s.wav
finish sh.wav -18
