#!/usr/bin/env bash
# The versus screen: a rush into a heavy impact, an orchestra hit on a boom and a crash.
. "$(dirname "$0")/lib.sh"
gen rush.wav synth 0.4 noise bandpass 700 1q bend 0,2400,0.4 fade t 0.3 0.4 0.02
voice stab.wav 60 orchhit@120 r/0.4 C4+C5/1
voice crash.wav 60 drums@115 r/0.4 crash+kick/1
gen boom.wav synth 0.9 sine 110-38 fade l 0 0.9 0.85
sx boom.wav late.wav pad 0.4
mix v.wav -v 0.6 rush.wav -v 2 stab.wav -v 1 crash.wav -v 0.3 late.wav
cut v.wav s.wav 1.6
finish s.wav -17
