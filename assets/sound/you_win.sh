#!/usr/bin/env bash
# Victory: a short major fanfare over a rolling drum.
. "$(dirname "$0")/lib.sh"
voice tune.wav 160 lead G4/0.5 C5/0.5 E5/0.5 G5/1.5 E5/0.5 G5/3
voice chords.wav 160 pad r/1.5 C4+E4+G4/1.5 F4+A4+C5/0.5 C4+E4+G4+C5/3
voice bass.wav 160 bass C2/1.5 C3/1.5 F2/0.5 C2/3
voice roll.wav 160 snare $(rep 6 C4/0.25) C4/3 r/1.5
mix w.wav -v 0.5 tune.wav -v 0.4 chords.wav -v 0.6 bass.wav -v 0.2 roll.wav
sx w.wav r.wav pad 0 0.8 reverb 35
finish r.wav -17
