#!/usr/bin/env bash
# Victory: a short major fanfare of trumpet and brass over timpani, a snare roll and a crash.
. "$(dirname "$0")/lib.sh"
voice tune.wav 160 trumpet@115 G4/0.5 C5/0.5 E5/0.5 G5/1.5 E5/0.5 G5/3
voice chords.wav 160 brass@95 r/1.5 C4+E4+G4/1.5 F4+A4+C5/0.5 C4+E4+G4+C5/3
voice bass.wav 160 timpani@110 C2/1.5 G2/1.5 F2/0.5 C2/3
voice roll.wav 160 drums@90 $(rep 6 snare/0.25) crash+snare/3 r/1.5
mix w.wav -v 0.6 tune.wav -v 0.45 chords.wav -v 0.6 bass.wav -v 0.4 roll.wav
sx w.wav r.wav pad 0 0.8 reverb 35
finish r.wav -18
