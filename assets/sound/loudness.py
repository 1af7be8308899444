#!/usr/bin/env python3
"""Prints the integrated loudness of a mono sound in LUFS: loudness.py IN.wav

K-weighted (a +4 dB shelf above 1.7 kHz and a 38 Hz high-pass, run by sox), mean power in
400 ms blocks every 100 ms, blocks under -70 LUFS and then those 10 LU under the mean of the
rest left out. A sound shorter than one block is one block of its own length, so a click is
measured by what it plays rather than by the silence around it.
"""
import array
import itertools
import math
import operator
import os
import subprocess
import sys

RATE = 44100


def k_weighting():
    """The two filters' coefficients at RATE, from the analogue shelf and high-pass they sample."""
    k = math.tan(math.pi * 1681.974450955533 / RATE)
    q = 0.7071752369554196
    vh = 10 ** (3.999843853973347 / 20)
    vb = vh**0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
             1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    k = math.tan(math.pi * 38.13547087613982 / RATE)
    q = 0.5003270373253953
    a0 = 1 + k / q + k * k
    high = [1, -2, 1, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return ["biquad", *[f"{c:.12f}" for c in shelf], "biquad", *[f"{c:.12f}" for c in high]]


def loudness(path):
    raw = subprocess.run([os.environ.get("SOX", "sox"), "-R", "-V1", path, "-t", "f32", "-r", str(RATE), "-c", "1", "-",
                          *k_weighting()], check=True, stdout=subprocess.PIPE).stdout
    s = array.array("f")
    s.frombytes(raw)
    sums = [0.0, *itertools.accumulate(map(operator.mul, s, s))]
    block = min(len(s), round(0.4 * RATE))
    step = round(0.1 * RATE)
    if block == 0:
        return -70.0
    powers = [(sums[i + block] - sums[i]) / block for i in range(0, len(s) - block + 1, step)]

    def lufs(p):
        return -0.691 + 10 * math.log10(p) if p > 0 else -200.0

    kept = [p for p in powers if lufs(p) > -70]
    if not kept:
        return -70.0
    floor = lufs(sum(kept) / len(kept)) - 10
    kept = [p for p in kept if lufs(p) > floor]
    return lufs(sum(kept) / len(kept))


if __name__ == "__main__":
    print(f"{loudness(sys.argv[1]):.2f}")
