#!/usr/bin/env python3
"""Renders one voice of a piece with sox: voice.py OUT.wav BPM INSTRUMENT TOKEN...

A token is NOTE/BEATS: a note name with octave (C4, F#3, Bb2), several joined by + for a
chord, or r for a rest; e.g. C4+E4+G4/2. Every note is cut to a whole number of samples from
its exact start, so long pieces keep time. Instruments are sox effect chains per note.
"""
import os
import subprocess
import sys

RATE = 44100
NAMES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def freq(name):
    semis = NAMES[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semis += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semis
    return 440.0 * 2 ** ((midi - 69) / 12)


def chain(instrument, n, f):
    d = n / RATE
    rel = min(0.08, d * 0.4)
    if instrument == "bass":
        return ["synth", f"{n}s", "square", f"{f:.3f}", "lowpass", "420", "fade", "t", "0.006", f"{n}s", f"{rel:.4f}"]
    if instrument == "pluck":
        return ["synth", f"{n}s", "pluck", f"{f:.3f}", "fade", "t", "0", f"{n}s", f"{rel:.4f}"]
    if instrument == "pad":
        return ["synth", f"{n}s", "sawtooth", f"{f:.3f}", "lowpass", "1400", "tremolo", "5", "15",
                "fade", "t", f"{min(0.12, d * 0.3):.4f}", f"{n}s", f"{min(0.25, d * 0.4):.4f}"]
    if instrument == "lead":
        return ["synth", f"{n}s", "square", f"{f:.3f}", "lowpass", "2600", "fade", "t", "0.01", f"{n}s", f"{rel:.4f}"]
    if instrument == "bell":
        return ["synth", f"{n}s", "sine", f"{f:.3f}", "fade", "l", "0.003", f"{n}s", f"{d * 0.9:.4f}"]
    if instrument == "kick":
        return ["synth", f"{n}s", "sine", f"{f * 2:.1f}-{f / 2:.1f}", "fade", "t", "0.002", f"{n}s", f"{d * 0.8:.4f}"]
    if instrument == "snare":
        return ["synth", f"{n}s", "noise", "lowpass", "6000", "highpass", "250", "fade", "l", "0.001", f"{n}s", f"{d * 0.9:.4f}"]
    if instrument == "hat":
        return ["synth", f"{n}s", "noise", "highpass", "7000", "fade", "l", "0.001", f"{n}s", f"{d * 0.95:.4f}"]
    raise SystemExit(f"unknown instrument {instrument}")


def main():
    out, bpm, instrument, tokens = sys.argv[1], float(sys.argv[2]), sys.argv[3], sys.argv[4:]
    beat = 60.0 / bpm
    events = []  # (notes, samples)
    pos = 0.0
    for token in tokens:
        notes, beats = token.split("/")
        start = round(pos * RATE)
        pos += float(beats) * beat
        events.append((notes.split("+"), round(pos * RATE) - start))
    width = max(len(n) for n, _ in events)
    parts = []
    for lane in range(width):
        args = [os.environ.get("SOX", "sox"), "-R", "-V1", "-r", str(RATE), "-c", "1", "-n", "-b", "16"]
        path = f"{out}.{lane}.wav" if width > 1 else out
        args.append(path)
        first = True
        for notes, n in events:
            if not first:
                args.append(":")
            first = False
            if lane < len(notes) and notes[lane] != "r":
                args += chain(instrument, n, freq(notes[lane]))
            else:
                args += ["synth", f"{n}s", "sine", "0", "gain", "-120"]
        subprocess.run(args, check=True)
        parts.append(path)
    if width > 1:
        subprocess.run([os.environ.get("SOX", "sox"), "-R", "-V1", "-m", *parts, out], check=True)
        for p in parts:
            os.unlink(p)


if __name__ == "__main__":
    main()
