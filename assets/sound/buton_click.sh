#!/usr/bin/env bash
# Button press: a short bright tick over a soft knock.
. "$(dirname "$0")/lib.sh"
gen tick.wav synth 0.035 sine 2400-1200 fade l 0 0.035 0.03
gen knock.wav synth 0.06 sine 320-160 fade l 0 0.06 0.055
mix click.wav -v 0.7 tick.wav -v 0.8 knock.wav
finish click.wav -19
