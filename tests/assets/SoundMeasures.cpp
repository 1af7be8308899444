/*
 * Measures mono sound buffers by number: loudness, silence, onset and spectral peaks. Each public
 * function takes the samples and their rate and keeps nothing between calls. Loudness sends the
 * samples through two chained filters, then averages and gates block powers. Partials windows its
 * frames, passes each through the in-place Fft and counts local maxima. Results in seconds are
 * sample counts divided by the rate, so the rate must not be zero.
 */
#include "tests/assets/SoundMeasures.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace qv::sound {
namespace {

// Second-order filter with coefficients already divided by a0. It remembers the last two inputs
// and outputs, so samples must arrive in order and each signal needs a fresh instance.
struct Biquad {
    double b0, b1, b2, a1, a2;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        x2 = x1;
        x1 = x;
        y2 = y1;
        y1 = y;
        return y;
    }
};

// The two K-weighting stages, sampled at the given rate from the analogue shelf and high-pass they stand for.
std::vector<double> KWeighted(const std::vector<float>& samples, int rate) {
    // The tangent pre-warps the corner frequency, so the digital filter keeps it in place at any
    // sample rate.
    double k = std::tan(std::numbers::pi * 1681.974450955533 / rate);
    double q = 0.7071752369554196;
    const double vh = std::pow(10.0, 3.999843853973347 / 20.0);
    const double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1 + k / q + k * k;
    Biquad shelf{(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
                 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    k = std::tan(std::numbers::pi * 38.13547087613982 / rate);
    q = 0.5003270373253953;
    a0 = 1 + k / q + k * k;
    // The numerator sums to zero, so a constant offset in the samples dies away and adds no
    // lasting power.
    Biquad high{1, -2, 1, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0};
    std::vector<double> out;
    out.reserve(samples.size());
    for (float s : samples) out.push_back(high(shelf(s)));
    return out;
}

// Zero power has no logarithm; -200 stands in for it and falls below the -70 gate.
double Lufs(double power) {
    return power > 0 ? -0.691 + 10 * std::log10(power) : -200.0;
}

}  // namespace

double Loudness(const std::vector<float>& samples, int rate) {
    const std::vector<double> k = KWeighted(samples, rate);
    // sums[i] holds the energy of the first i samples, so any block's energy is one subtraction.
    // At 48000 Hz a block is 19200 samples and a step 4800, so one second gives seven overlapping
    // blocks.
    std::vector<double> sums(k.size() + 1, 0.0);
    for (size_t i = 0; i < k.size(); ++i) sums[i + 1] = sums[i] + k[i] * k[i];
    const size_t block = std::min(k.size(), size_t(std::lround(0.4 * rate)));
    const size_t step = size_t(std::lround(0.1 * rate));
    if (block == 0) return -70.0;
    std::vector<double> powers;
    for (size_t i = 0; i + block <= k.size(); i += step) {
        const double p = (sums[i + block] - sums[i]) / double(block);
        if (Lufs(p) > -70) powers.push_back(p);
    }
    if (powers.empty()) return -70.0;
    auto mean = [](const std::vector<double>& v) {
        double s = 0;
        for (double p : v) s += p;
        return s / double(v.size());
    };
    const double gate = Lufs(mean(powers)) - 10;
    // Powers are averaged, not decibels: blocks at -20 and -50 average about -23, the gate falls
    // at -33 and only the first stays. The loudest block is never under the mean, so the list
    // can't end up empty here.
    std::erase_if(powers, [&](double p) { return Lufs(p) <= gate; });
    return Lufs(mean(powers));
}

double LongestSilence(const std::vector<float>& samples, int rate) {
    const size_t window = size_t(rate / 100);
    const double floor = std::pow(10.0, -60.0 / 20.0);
    size_t run = 0, longest = 0;
    for (size_t at = 0; at + window <= samples.size(); at += window) {
        double sum = 0;
        for (size_t i = at; i < at + window; ++i) sum += double(samples[i]) * samples[i];
        // One window at or above the floor restarts the run. A last, incomplete window is not
        // measured.
        run = std::sqrt(sum / double(window)) < floor ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return double(longest * window) / rate;
}

double Onset(const std::vector<float>& samples, int rate) {
    // A single sample of either sign is enough. If none reaches the level, the result is the whole
    // length of the sound.
    const auto first = std::ranges::find_if(samples, [](float v) { return std::fabs(v) >= 0.01f; });
    return double(first - samples.begin()) / rate;
}

namespace {

// The length must be a power of two, since both the reordering and the merging work by halves.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        // Swapping only when i < j exchanges each pair once; a second swap would undo the first.
        if (i < j) std::swap(a[i], a[j]);
    }
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / double(len));
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> turn = 1;
            for (size_t j = 0; j < len / 2; ++j, turn *= w) {
                const auto u = a[i + j];
                const auto v = a[i + j + len / 2] * turn;
                a[i + j] = u + v;
                a[i + j + len / 2] = u - v;
            }
        }
    }
}

}  // namespace

int Partials(const std::vector<float>& samples, int rate) {
    constexpr size_t kFrame = 8192;
    std::vector<int> counts;
    for (size_t at = 0; at + kFrame <= samples.size(); at += size_t(rate / 2)) {
        std::vector<std::complex<double>> bins(kFrame);
        for (size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * double(i) / double(kFrame - 1));
            bins[i] = samples[at + i] * hann;
        }
        Fft(bins);
        std::vector<double> magnitude(kFrame / 2);
        for (size_t i = 0; i < magnitude.size(); ++i) magnitude[i] = std::abs(bins[i]);
        const size_t low = size_t(60.0 * kFrame / rate), high = size_t(8000.0 * kFrame / rate);
        const double loudest = *std::max_element(magnitude.begin() + long(low), magnitude.begin() + long(high));
        // A silent frame adds no count, so pauses don't drag the median down.
        if (loudest <= 0) continue;
        int peaks = 0;
        for (size_t i = low; i < high; ++i) {
            const double m = magnitude[i];
            if (m < loudest * 0.00316) continue;  // -50 dB
            // Strict on the left but not on the right, so two equal neighbouring bins count as one
            // peak.
            if (m > magnitude[i - 1] && m > magnitude[i - 2] && m >= magnitude[i + 1] && m >= magnitude[i + 2]) ++peaks;
        }
        counts.push_back(peaks);
    }
    if (counts.empty()) return 0;
    std::ranges::nth_element(counts, counts.begin() + long(counts.size() / 2));
    // With an even number of frames this is the upper middle one: counts 3 and 5 give 5.
    return counts[counts.size() / 2];
}

}  // namespace qv::sound
