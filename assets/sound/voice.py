#!/usr/bin/env python3
"""Renders one voice of a piece: voice.py OUT.wav BPM INSTRUMENT[@VELOCITY] TOKEN...

A token is NOTE/BEATS: a note name with octave (C4, F#3, Bb2), several joined by + for a
chord, or r for a rest; e.g. C4+E4+G4/2. For the drum kit (INSTRUMENT drums) a note is the
name of a drum, e.g. kick+crash/1.

The voice is written out as a Standard MIDI file and played by fluidsynth through the General
MIDI SoundFont named by $SOUNDFONT. It runs TAIL seconds past the score, so that the last notes
ring out. Reverb and chorus are off, since the recipes add their own room with sox. The output
is mono, 32-bit float, 12 dB under the bank's full level so that chords and mixes of voices keep
clear of full scale.
"""
import os
import struct
import subprocess
import sys

RATE = 44100
TAIL = 2.0
TICKS = 960  # per beat
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}

# General MIDI programs (numbered from 0) and the share of each note's length that it is held.
PROGRAMS = {
    "epiano": (4, 0.95),
    "glock": (9, 0.9),
    "vibes": (11, 0.9),
    "marimba": (12, 0.9),
    "xylophone": (13, 0.9),
    "tubular": (14, 0.9),
    "cleanguitar": (27, 0.85),
    "overdrive": (29, 0.9),
    "fingerbass": (33, 0.8),
    "pickbass": (34, 0.7),
    "synthbass": (38, 0.7),
    "contrabass": (43, 0.95),
    "pizzicato": (45, 0.9),
    "timpani": (47, 0.95),
    "strings": (48, 1.0),
    "slowstrings": (49, 1.0),
    "oohs": (53, 1.0),
    "orchhit": (55, 0.9),
    "trumpet": (56, 0.9),
    "tuba": (58, 0.9),
    "mutedtrumpet": (59, 0.92),
    "brass": (61, 0.9),
    "oboe": (68, 0.95),
    "bassoon": (70, 0.9),
    "squarelead": (80, 0.85),
    "sawlead": (81, 0.85),
    "warmpad": (89, 1.0),
    "crystal": (98, 0.9),
    "taiko": (116, 0.95),
    "reversecymbal": (119, 1.0),
    "applause": (126, 1.0),
}

# Keys of the General MIDI drum kit, played on channel 10.
DRUMS = {
    "kick": 36, "snare": 38, "clap": 39, "hat": 42, "crash": 49, "ridebell": 53, "cabasa": 69,
    "maracas": 70, "longwhistle": 72, "claves": 75, "hiwood": 76, "opencuica": 79,
}


def midi_note(name):
    semis = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    return 12 * (int(rest) + 1) + semis


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def midi_file(tokens, bpm, instrument, velocity):
    """A one-track Standard MIDI file of the voice, and the score's length in beats."""
    drums = instrument == "drums"
    channel = 9 if drums else 0
    program, held = (0, 0.5) if drums else PROGRAMS[instrument]
    timed = []  # (tick, order, event): a note's end sorts before the next one's start at the same tick
    pos = 0.0
    for token in tokens:
        notes, beats = token.split("/")
        length = float(beats)
        start = round(pos * TICKS)
        end = start + max(1, round(length * held * TICKS))
        for note in notes.split("+"):
            if note == "r":
                continue
            key = DRUMS[note] if drums else midi_note(note)
            timed.append((start, 1, bytes([0x90 | channel, key, velocity])))
            timed.append((end, 0, bytes([0x80 | channel, key, 0])))
        pos += length
    timed.sort(key=lambda e: (e[0], e[1]))
    track = vlq(0) + b"\xff\x51\x03" + round(60_000_000 / bpm).to_bytes(3, "big")
    if not drums:
        track += vlq(0) + bytes([0xC0 | channel, program])
    now = 0
    for tick, _, event in timed:
        track += vlq(tick - now) + event
        now = tick
    track += vlq(max(0, round(pos * TICKS) - now)) + b"\xff\x2f\x00"
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track, pos


def main():
    out, bpm, voice, tokens = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    instrument, _, velocity = voice.partition("@")
    if instrument != "drums" and instrument not in PROGRAMS:
        raise SystemExit(f"unknown instrument {instrument}")
    data, beats = midi_file(tokens, bpm, instrument, int(velocity or 100))
    mid = f"{out}.mid"
    raw = f"{out}.render.wav"
    with open(mid, "wb") as f:
        f.write(data)
    # Rendered faster than real time, on the sample clock and without reverb or chorus, so the
    # same score gives the same samples.
    soundfont = os.environ.get("SOUNDFONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
    subprocess.run([os.environ.get("FLUIDSYNTH", "fluidsynth"), "-q", "-n", "-i", "-R", "0", "-C", "0",
                    "-r", str(RATE), "-g", "0.3", "-O", "float", "-T", "wav", "-F", raw, soundfont, mid],
                   check=True, stdout=subprocess.DEVNULL)
    # Cut to the score and its tail to the sample: the renderer stops on a whole period.
    total = round((beats * 60.0 / bpm + TAIL) * RATE)
    subprocess.run([os.environ.get("SOX", "sox"), "-R", "-V1", raw, "-e", "floating-point", "-b", "32", out,
                    "remix", "-", "pad", "0", "5", "trim", "0", f"{total}s"], check=True)
    os.unlink(mid)
    os.unlink(raw)


if __name__ == "__main__":
    main()
