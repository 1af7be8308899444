#!/usr/bin/env bash
# A drawn match: an open, undecided suspended chord that neither rises nor falls.
. "$(dirname "$0")/lib.sh"
voice tune.wav 120 bell D5/1 G5/1 D5/1 A5/3
voice chords.wav 120 pad G3+C4+D4/3 G3+C4+D4/3
voice bass.wav 120 bass G2/3 G2/3
mix d.wav -v 0.5 tune.wav -v 0.4 chords.wav -v 0.5 bass.wav
sx d.wav r.wav pad 0 0.8 reverb 40
finish r.wav -19
