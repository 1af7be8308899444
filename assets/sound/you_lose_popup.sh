#!/usr/bin/env bash
# Defeat: a slow falling phrase in minor on a muted trumpet that settles low over strings and a tuba.
. "$(dirname "$0")/lib.sh"
voice tune.wav 96 mutedtrumpet@105 E5/1 D5/1 C5/1 B4/2
voice chords.wav 96 strings@80 A3+C4+E4/2 F3+A3+C4/1 E3+G#3+B3/2
voice bass.wav 96 tuba@95 A1/2 F1/1 E1/2
mix l.wav -v 0.6 tune.wav -v 0.45 chords.wav -v 0.6 bass.wav
sx l.wav r.wav pad 0 0.8 reverb 40
finish r.wav -18
