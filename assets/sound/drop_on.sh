#!/usr/bin/env bash
# Something set into a slot: a solid thunk with a small glockenspiel chime.
. "$(dirname "$0")/lib.sh"
voice chime.wav 120 glock@90 G6/0.6
gen thunk.wav synth 0.12 sine 200-80 fade l 0 0.12 0.11
mix d.wav -v 0.4 thunk.wav -v 3 chime.wav
cut d.wav s.wav 0.4
finish s.wav -18
