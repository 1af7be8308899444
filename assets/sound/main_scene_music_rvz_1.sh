#!/usr/bin/env bash
# Menu theme, a 16-bar loop of 34 s at 112 bpm in C, played by a bright pop band: finger bass,
# electric piano chords, a clean guitar arpeggio, a saw lead and a drum kit.
. "$(dirname "$0")/lib.sh"
BPM=112
C=C4+E4+G4/4 Am=A3+C4+E4/4 F=F3+A3+C4/4 G=G3+B3+D4/4 Em=E3+G3+B3/4
voice chords.wav $BPM epiano@80 $C $Am $F $G $C $Am $F $G $F $G $Em $Am $F $G $C $C

bass() { rep 2 "$1"2/0.5 "$1"2/0.5 "$1"3/0.5 "$1"2/0.5; }
voice bass.wav $BPM fingerbass@105 $(bass C) $(bass A) $(bass F) $(bass G) $(bass C) $(bass A) $(bass F) $(bass G) \
    $(bass F) $(bass G) $(bass E) $(bass A) $(bass F) $(bass G) $(bass C) $(bass C)

arp() { printf '%s/0.5 ' "$@" "$@"; }
aC=$(arp C4 E4 G4 C5) aAm=$(arp A3 C4 E4 A4) aF=$(arp F3 A3 C4 F4) aG=$(arp G3 B3 D4 G4) aEm=$(arp E3 G3 B3 E4)
voice arp.wav $BPM cleanguitar@85 $aC $aAm $aF $aG $aC $aAm $aF $aG $aF $aG $aEm $aAm $aF $aG $aC $aC

voice tune.wav $BPM sawlead@90 \
    E5/1 G5/0.5 E5/0.5 D5/1 C5/1  E5/1 A5/1 G5/1 E5/1  F5/1 A5/0.5 G5/0.5 F5/1 C5/1  D5/1.5 E5/0.5 D5/1 B4/1 \
    E5/1 G5/0.5 C6/0.5 B5/1 G5/1  A5/1.5 G5/0.5 E5/1 C5/1  F5/1 E5/1 D5/1 C5/1  D5/2 G4/2 \
    A5/1 C6/1 A5/1 F5/1  B5/1 D6/1 B5/1 G5/1  G5/1.5 E5/0.5 B4/1 E5/1  C6/1.5 B5/0.5 A5/1 E5/1 \
    F5/1 A5/1 C6/1 A5/1  G5/1 B5/1 D6/1 B5/1  C6/2 G5/1 E5/1  C5/3 r/1

voice kick.wav $BPM drums@110 $(rep 16 kick/1 r/1 kick/1 r/1)
voice snare.wav $BPM drums@100 $(rep 16 r/1 snare/1 r/1 snare/1)
voice hat.wav $BPM drums@75 $(rep 128 hat/0.5)

mix band.wav -v 0.5 chords.wav -v 0.8 bass.wav -v 0.35 arp.wav -v 0.45 tune.wav -v 0.8 kick.wav -v 0.5 snare.wav \
    -v 0.3 hat.wav
sx band.wav rev.wav pad 0 3 reverb 30 50 60
wrap rev.wav loop.wav $(awk -v b=$BPM 'BEGIN { print 64 * 60 / b }')
finish_loop loop.wav -16
