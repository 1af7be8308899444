#!/usr/bin/env bash
# The player scores: a crash, then the crowd's applause and roar swell up, with whistles and
# claps, and die away.
. "$(dirname "$0")/lib.sh"
voice applause.wav 60 applause@120 C4/3.6
voice whistles.wav 60 drums@110 r/1.1 longwhistle/0.9 longwhistle/2
voice claps.wav 240 drums@95 r/6 $(rep 16 clap/1 clap/1 r/0.5)
voice crash.wav 60 drums@100 crash/3
gen roar.wav synth 4 pinknoise bandpass 900 0.8q fade q 1.5 4 2.0
gen bright.wav synth 4 noise bandpass 2600 1.5q tremolo 7 40 fade q 1.6 4 1.8
sx applause.wav swell.wav fade q 1.2 4.5 2.0
mix cheer.wav -v 0.8 swell.wav -v 0.5 roar.wav -v 0.15 bright.wav -v 0.6 whistles.wav -v 0.5 claps.wav -v 0.6 crash.wav
cut cheer.wav s.wav 4.5
finish s.wav -17
