#!/usr/bin/env bash
# An opponent is found: two bright brass-like chord hits and a rising run.
. "$(dirname "$0")/lib.sh"
voice hits.wav 150 pad C4+E4+G4+C5/0.5 r/0.5 D4+F#4+A4+D5/0.5 r/0.5 E4+G#4+B4+E5/3
voice run.wav 600 pluck r/8 E5/1 G#5/1 B5/1 E6/5
voice bass.wav 150 bass C2/1 D2/1 E2/3
mix m.wav -v 0.5 hits.wav -v 0.5 run.wav -v 0.6 bass.wav
sx m.wav r.wav pad 0 0.6 reverb 30
finish r.wav -17
