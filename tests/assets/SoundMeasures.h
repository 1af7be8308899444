#pragma once

#include <vector>

// Measures of a mono sound, for checking the baked sounds by number since nobody listens to them in a test.
namespace qv::sound {

// Integrated loudness in LUFS: K-weighted power in 400 ms blocks every 100 ms, gated at -70 LUFS and then 10 LU
// under the mean of the rest. A sound shorter than a block is one block of its own length, so a click is measured
// by what it plays. -70 for silence.
double Loudness(const std::vector<float>& samples, int rate);

// The longest run, in seconds, of 10 ms windows whose level stays under -60 dBFS.
double LongestSilence(const std::vector<float>& samples, int rate);

// Seconds before the level first reaches -40 dBFS.
double Onset(const std::vector<float>& samples, int rate);

// Spectral peaks between 60 Hz and 8 kHz that stand within 50 dB of the loudest, in a Hann-windowed frame of 8192
// samples: the median over frames every half second. A bare oscillator shows one per note, sampled instruments
// many.
int Partials(const std::vector<float>& samples, int rate);

}  // namespace qv::sound
