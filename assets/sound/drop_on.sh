#!/usr/bin/env bash
# Something set into a slot: a solid thunk with a small chime.
. "$(dirname "$0")/lib.sh"
gen thunk.wav synth 0.12 sine 200-80 fade l 0 0.12 0.11
gen chime.wav synth 0.3 sine 1568 fade l 0.005 0.3 0.28
mix d.wav -v 0.8 thunk.wav -v 0.3 chime.wav
finish d.wav -19
