#!/usr/bin/env bash
# Extra time: 16 urgent bars at 140 bpm in D minor with bass, chords, tune and full drums.
. "$(dirname "$0")/lib.sh"
BPM=140
Dm=D4+F4+A4/4 Bb=Bb3+D4+F4/4 C=C4+E4+G4/4 A=A3+C#4+E4/4
voice chords.wav $BPM pad $(rep 4 $Dm $Bb $C $A)

bass() { rep 2 "$1"1/0.5 "$1"2/0.5 "$1"1/0.5 "$1"2/0.5; }
voice bass.wav $BPM bass $(rep 4 $(bass D) $(bass Bb) $(bass C) $(bass A))

phrase="D5/0.5 F5/0.5 A5/1 G5/0.5 F5/0.5 E5/1  D5/0.5 F5/0.5 Bb5/1 A5/1 F5/1  G5/0.5 A5/0.5 G5/0.5 E5/0.5 C5/1 E5/1  A5/1.5 G5/0.5 E5/1 C#5/1"
answer="A5/0.5 G5/0.5 F5/1 A5/0.5 D6/0.5 C6/1  Bb5/1 A5/1 F5/1 D5/1  C6/1 Bb5/0.5 A5/0.5 G5/1 E5/1  D5/1 E5/1 C#5/1 A4/1"
voice tune.wav $BPM lead $phrase $answer $phrase $answer

voice kick.wav $BPM kick $(rep 64 D2/1)
voice snare.wav $BPM snare $(rep 32 r/1 C4/1)
voice hat.wav $BPM hat $(rep 256 C4/0.25)

mix band.wav -v 0.3 chords.wav -v 0.7 bass.wav -v 0.45 tune.wav -v 0.85 kick.wav -v 0.22 snare.wav -v 0.05 hat.wav
sx band.wav rev.wav pad 0 1.5 reverb 20 50 40
finish rev.wav -18
