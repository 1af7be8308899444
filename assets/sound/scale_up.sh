#!/usr/bin/env bash
# A popup bounces in: a quick rising pop.
. "$(dirname "$0")/lib.sh"
gen p.wav synth 0.14 sine 380-980 fade t 0.003 0.14 0.05
gen b.wav synth 0.05 sine 200-300 fade l 0 0.05 0.04
mix s.wav -v 0.8 p.wav -v 0.4 b.wav
finish s.wav -19
