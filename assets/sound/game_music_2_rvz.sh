#!/usr/bin/env bash
# Extra time: 16 urgent bars at 140 bpm in D minor, driven by a rock band: overdriven guitar
# chords, a picked bass, a saw lead, and full drums with a crash every fourth bar.
. "$(dirname "$0")/lib.sh"
BPM=140
Dm=D4+F4+A4/4 Bb=Bb3+D4+F4/4 C=C4+E4+G4/4 A=A3+C#4+E4/4
voice chords.wav $BPM overdrive@75 $(rep 4 $Dm $Bb $C $A)

bass() { rep 2 "$1"1/0.5 "$1"2/0.5 "$1"1/0.5 "$1"2/0.5; }
voice bass.wav $BPM pickbass@110 $(rep 4 $(bass D) $(bass Bb) $(bass C) $(bass A))

phrase="D5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 E5/1  D5/0.5 F5/0.5 Bb5/1 A5/1 F5/1  G5/0.5 A5/0.5 G5/0.5 E5/0.5 C5/1 E5/1  A5/1.5 G5/0.5 E5/1 C#5/1"
answer="A5/0.5 G5/0.5 F5/1 A5/0.5 D6/0.5 C6/1  Bb5/1 A5/1 F5/1 D5/1  C6/1 Bb5/0.5 A5/0.5 G5/1 E5/1  D5/1 E5/1 C#5/1 A4/1"
voice tune.wav $BPM sawlead@95 $phrase $answer $phrase $answer

voice kick.wav $BPM drums@110 $(rep 64 kick/1)
voice snare.wav $BPM drums@105 $(rep 32 r/1 snare/1)
voice hat.wav $BPM drums@70 $(rep 256 hat/0.25)
voice crash.wav $BPM drums@95 $(rep 4 crash/16)

mix band.wav -v 0.4 chords.wav -v 0.8 bass.wav -v 0.5 tune.wav -v 0.8 kick.wav -v 0.55 snare.wav -v 0.25 hat.wav \
    -v 0.3 crash.wav
sx band.wav rev.wav pad 0 1.5 reverb 20 50 40
finish rev.wav -16
