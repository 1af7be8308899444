#!/usr/bin/env bash
# A popup bounces out: the pop falling.
. "$(dirname "$0")/lib.sh"
gen p.wav synth 0.14 sine 980-380 fade t 0.003 0.14 0.06
finish p.wav -19
