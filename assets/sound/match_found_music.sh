#!/usr/bin/env bash
# An opponent is found: two bright brass chord hits and a rising glockenspiel run over timpani,
# the last chord crowned by a crash.
. "$(dirname "$0")/lib.sh"
voice hits.wav 150 brass@115 C4+E4+G4+C5/0.5 r/0.5 D4+F#4+A4+D5/0.5 r/0.5 E4+G#4+B4+E5/3
voice run.wav 600 glock@100 r/8 E5/1 G#5/1 B5/1 E6/5
voice bass.wav 150 timpani@110 C2/1 D2/1 E2/3
voice crash.wav 150 drums@90 r/2 crash/3
mix m.wav -v 0.55 hits.wav -v 0.4 run.wav -v 0.6 bass.wav -v 0.3 crash.wav
sx m.wav r.wav pad 0 0.6 reverb 30
finish r.wav -18
