#!/usr/bin/env bash
# The angry emote: a gruff growl sliding down.
. "$(dirname "$0")/lib.sh"
gen g.wav synth 0.55 sawtooth 160-95 tremolo 22 70 overdrive 10 lowpass 1500 fade t 0.02 0.55 0.2
finish g.wav -18
