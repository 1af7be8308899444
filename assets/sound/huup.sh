#!/usr/bin/env bash
# A cannon swallows the ball: a quick gulp.
. "$(dirname "$0")/lib.sh"
gen gulp.wav synth 0.28 sine 620-140 fade t 0.01 0.28 0.1
gen suck.wav synth 0.2 noise lowpass 900 fade t 0.15 0.2 0.05
mix g.wav -v 0.8 gulp.wav -v 0.25 suck.wav
finish g.wav -18
