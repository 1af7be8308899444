#!/usr/bin/env bash
# Searching for an opponent: a tense 8-bar loop at 128 bpm in A minor: slow strings, a pulsing
# synth bass in eighths, a restless pizzicato tune and a ticking clave over kick and hat.
. "$(dirname "$0")/lib.sh"
BPM=128
voice chords.wav $BPM slowstrings@85 A3+C4+E4/4 A3+C4+E4/4 F3+A3+C4/4 E3+G#3+B3/4 A3+C4+E4/4 A3+C4+E4/4 F3+A3+C4/4 \
    E3+G#3+B3/4

bass() { rep 8 "$1"/0.5; }
voice bass.wav $BPM synthbass@100 $(bass A1) $(bass A1) $(bass F1) $(bass E1) $(bass A1) $(bass A1) $(bass F1) $(bass E1)

voice tune.wav $BPM pizzicato@110 \
    A4/0.5 C5/0.5 E5/1 D5/0.5 C5/0.5 B4/1  A4/0.5 C5/0.5 E5/0.5 A5/0.5 G5/1 E5/1 \
    F5/1 E5/0.5 D5/0.5 C5/1 A4/1  B4/1 G#4/1 E4/1 r/1 \
    A4/0.5 C5/0.5 E5/1 D5/0.5 C5/0.5 B4/1  A4/0.5 C5/0.5 E5/0.5 A5/0.5 B5/1 C6/1 \
    A5/1 F5/1 C5/1 F5/1  E5/1.5 D5/0.5 B4/1 G#4/1

voice tick.wav $BPM drums@70 $(rep 64 claves/0.5)
voice kick.wav $BPM drums@105 $(rep 32 kick/1)
voice hat.wav $BPM drums@80 $(rep 32 r/0.5 hat/0.5)

mix band.wav -v 0.6 chords.wav -v 0.8 bass.wav -v 0.5 tune.wav -v 0.15 tick.wav -v 0.8 kick.wav -v 0.3 hat.wav
sx band.wav rev.wav pad 0 3 reverb 25 50 50
wrap rev.wav loop.wav $(awk -v b=$BPM 'BEGIN { print 32 * 60 / b }')
finish_loop loop.wav -16
