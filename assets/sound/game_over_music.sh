#!/usr/bin/env bash
# End of a lost match: a longer, slower lament on the defeat phrase, an oboe over strings and
# a double bass.
. "$(dirname "$0")/lib.sh"
voice tune.wav 80 oboe@95 A4/1 C5/1 B4/1 G#4/1 A4/1 E4/1 F4/1 E4/3
voice chords.wav 80 slowstrings@80 A3+C4+E4/2 E3+G#3+B3/2 A3+C4+E4/2 D3+F3+A3/1 E3+G#3+B3/3
voice bass.wav 80 contrabass@90 A1/2 E1/2 A1/2 D2/1 E1/3
mix l.wav -v 0.6 tune.wav -v 0.5 chords.wav -v 0.6 bass.wav
sx l.wav r.wav pad 0 1 reverb 45
finish r.wav -16
