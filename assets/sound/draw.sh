#!/usr/bin/env bash
# A drawn match: an open, undecided suspended chord that neither rises nor falls: vibraphone over
# a warm pad and a bass.
. "$(dirname "$0")/lib.sh"
voice tune.wav 120 vibes@100 D5/1 G5/1 D5/1 A5/3
voice chords.wav 120 warmpad@85 G3+C4+D4/3 G3+C4+D4/3
voice bass.wav 120 fingerbass@95 G2/3 G2/3
mix d.wav -v 0.6 tune.wav -v 0.5 chords.wav -v 0.6 bass.wav
sx d.wav r.wav pad 0 0.8 reverb 40
finish r.wav -18
