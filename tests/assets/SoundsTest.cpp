#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "tests/assets/SoundMeasures.h"

namespace qv {
namespace {

enum class Kind {
    Short,   // clicks, hits and ticks: at most 0.35 s
    Effect,  // every other one-shot, jingles included
    Music,   // the long pieces, levelled as music
};

struct Key {
    const char* name;
    Kind kind;
    bool loops = false;
};

// Every key the sound service can ask for, by the kind of sound it is.
const std::vector<Key> kSoundKeys = {{"buton_click", Kind::Short},
                                     {"angry", Kind::Effect},
                                     {"ball_hit", Kind::Short},
                                     {"bar_burn", Kind::Effect},
                                     {"boom_01", Kind::Effect},
                                     {"bot_cannon_active_1", Kind::Effect},
                                     {"bot_cannon_passive_1", Kind::Effect},
                                     {"goal_opponent_fan", Kind::Effect},
                                     {"cannon_active", Kind::Effect},
                                     {"cannon_passive", Kind::Effect},
                                     {"cool", Kind::Effect},
                                     {"count_down", Kind::Short},
                                     {"devil", Kind::Effect},
                                     {"drag_in", Kind::Short},
                                     {"draw", Kind::Effect},
                                     {"drop_on", Kind::Effect},
                                     {"energy_full_2", Kind::Effect},
                                     {"find_match_music_2_rvz_1", Kind::Music, true},
                                     {"fire_ball_bot", Kind::Effect},
                                     {"fire_ball_me", Kind::Effect},
                                     {"fans", Kind::Effect, true},
                                     {"game_music_2_rvz", Kind::Music},
                                     {"game_over_music", Kind::Music},
                                     {"you_lose_popup", Kind::Effect},
                                     {"joke", Kind::Effect},
                                     {"kiss", Kind::Effect},
                                     {"main_scene_music_rvz_1", Kind::Music, true},
                                     {"match_found_music", Kind::Effect},
                                     {"goal_fan", Kind::Effect},
                                     {"p1_block_hit", Kind::Short},
                                     {"p2_block_hit", Kind::Short},
                                     {"popup_in", Kind::Short},
                                     {"popup_out", Kind::Short},
                                     {"red_alert", Kind::Short},
                                     {"scale_up", Kind::Short},
                                     {"scale_down", Kind::Short},
                                     {"shrink_booster", Kind::Effect},
                                     {"start_match", Kind::Effect},
                                     {"teleport_sound", Kind::Effect},
                                     {"timer_tick", Kind::Short},
                                     {"vs_sound", Kind::Effect},
                                     {"you_win", Kind::Effect},
                                     {"huup", Kind::Effect},
                                     {"net_sound", Kind::Effect},
                                     {"metal_sound", Kind::Effect}};

struct Clip {
    std::vector<float> samples;  // the first channel
    int rate = 0;

    double Seconds() const { return rate ? double(samples.size()) / rate : 0.0; }
};

Clip Load(const std::string& key) {
    Clip clip;
    SF_INFO info{};
    SNDFILE* file = sf_open(Resources::PathOf("sounds/" + key + ".ogg").c_str(), SFM_READ, &info);
    if (!file) return clip;
    std::vector<float> frames(size_t(info.frames) * size_t(info.channels));
    const sf_count_t read = sf_readf_float(file, frames.data(), info.frames);
    sf_close(file);
    clip.rate = info.samplerate;
    for (sf_count_t i = 0; i < read; ++i) clip.samples.push_back(frames[size_t(i) * size_t(info.channels)]);
    return clip;
}

double Rms(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += double(v) * v;
    return s.empty() ? 0.0 : std::sqrt(sum / double(s.size()));
}

double ToDb(double v) {
    return 20.0 * std::log10(std::max(v, 1e-9));
}

double Mean(const std::vector<float>& s) {
    double sum = 0;
    for (float v : s) sum += v;
    return s.empty() ? 0.0 : sum / double(s.size());
}

// The meter that the checks below rest on, on sounds whose loudness is known: a 1 kHz sine peaking at -20 dBFS
// measures -23 LUFS, alone or shorter than a block. Followed by silence, the gate leaves the silent blocks out but
// keeps the three that only part overlap the tone's end (0.7 dB less). K-weighting lifts the treble by 4 dB and
// cuts the deep bass.
TEST(Sounds, TheMeterReadsKnownLoudness) {
    constexpr int kRate = 44100;
    auto tone = [](double hz, double seconds, double silence = 0) {
        std::vector<float> s(size_t((seconds + silence) * kRate), 0.0f);
        for (size_t i = 0; i < size_t(seconds * kRate); ++i)
            s[i] = float(0.1 * std::sin(2 * std::numbers::pi * hz * double(i) / kRate));
        return s;
    };
    struct Case {
        const char* what;
        std::vector<float> samples;
        double lufs;
    };
    const Case cases[] = {{"steady", tone(997, 3), -23.0},    {"then silence", tone(997, 1, 5), -23.71},
                          {"a click", tone(997, 0.1), -23.0}, {"treble", tone(8000, 3), -19.7},
                          {"deep bass", tone(40, 3), -29.3},  {"silence", std::vector<float>(kRate, 0.0f), -70.0}};
    for (const auto& c : cases) EXPECT_NEAR(sound::Loudness(c.samples, kRate), c.lufs, 0.15) << c.what;
}

// Whatever the source, a baked sound must not clip or carry DC, must start at once (a swell within 50 ms), must
// hold no gap longer than its kind allows, and must sit at its kind's loudness: music about -16 LUFS, every other
// sound within 3 LU of the rest.
TEST(Sounds, EveryKeyIsCleanAndLevelledByItsKind) {
    ASSERT_EQ(kSoundKeys.size(), 45u);
    std::vector<double> effects;
    for (const auto& key : kSoundKeys) {
        SCOPED_TRACE(key.name);
        const Clip clip = Load(key.name);
        ASSERT_FALSE(clip.samples.empty()) << "missing or unreadable";
        const float peak = std::ranges::max(clip.samples, {}, [](float v) { return std::fabs(v); });
        EXPECT_LT(ToDb(std::fabs(peak)), -1.0) << "clips";
        EXPECT_LT(std::fabs(Mean(clip.samples)), 0.001) << "DC offset";
        EXPECT_LT(sound::Onset(clip.samples, clip.rate), 0.05) << "starts late";
        const double loudness = sound::Loudness(clip.samples, clip.rate);
        const double gap = sound::LongestSilence(clip.samples, clip.rate);
        switch (key.kind) {
            case Kind::Short:
                EXPECT_LT(clip.Seconds(), 0.35);
                EXPECT_LE(gap, 0.03);
                effects.push_back(loudness);
                break;
            case Kind::Effect:
                if (!key.loops) {
                    EXPECT_LT(clip.Seconds(), 5.0);
                }
                EXPECT_LE(gap, 0.1);
                effects.push_back(loudness);
                break;
            case Kind::Music:
                EXPECT_GT(clip.Seconds(), 9.0);
                EXPECT_LE(gap, 0.1);
                EXPECT_NEAR(loudness, -16.0, 1.0);
                break;
        }
        if (key.loops) {
            EXPECT_GT(clip.Seconds(), 10.0);
        }
    }
    const auto [low, high] = std::ranges::minmax(effects);
    EXPECT_LE(high - low, 3.0) << "effects from " << low << " to " << high << " LUFS";
}

// A bare oscillator shows a handful of partials: one per note for sines, the odd harmonics for a square. The
// pieces played by the band of sampled instruments show many times more.
TEST(Sounds, TheMusicIsRichInPartials) {
    constexpr int kRate = 44100;
    // Each note a sine, or a square built of its odd harmonics below the Nyquist frequency.
    auto oscillator = [](std::vector<double> hz, bool square) {
        std::vector<float> s(size_t(3 * kRate));
        for (size_t i = 0; i < s.size(); ++i) {
            double v = 0;
            for (double f : hz) {
                for (int k = 1; k * f < kRate / 2 && (k == 1 || square); k += 2)
                    v += 0.1 / k * std::sin(2 * std::numbers::pi * k * f * double(i) / kRate);
            }
            s[i] = float(v);
        }
        return s;
    };
    EXPECT_LE(sound::Partials(oscillator({261.6, 329.6, 392.0}, false), kRate), 3);
    EXPECT_LE(sound::Partials(oscillator({440.0}, true), kRate), 12);
    for (const char* key : {"main_scene_music_rvz_1", "find_match_music_2_rvz_1", "game_music_2_rvz"}) {
        const Clip clip = Load(key);
        ASSERT_FALSE(clip.samples.empty()) << key;
        EXPECT_GE(sound::Partials(clip.samples, clip.rate), 60) << key;
    }
}

TEST(Sounds, HitsAreShortAndTheTwoBarsDiffer) {
    for (const char* key : {"ball_hit", "p1_block_hit", "p2_block_hit", "timer_tick", "buton_click"}) {
        EXPECT_LT(Load(key).Seconds(), 0.35) << key;
    }
    const Clip mine = Load("p1_block_hit");
    const Clip theirs = Load("p2_block_hit");
    ASSERT_FALSE(mine.samples.empty());
    ASSERT_FALSE(theirs.samples.empty());
    // A pitch apart shows as a different rate of zero crossings.
    auto crossings = [](const Clip& c) {
        int n = 0;
        for (size_t i = 1; i < c.samples.size(); ++i) n += (c.samples[i - 1] < 0) != (c.samples[i] < 0);
        return double(n) / c.Seconds();
    };
    EXPECT_GT(std::fabs(crossings(mine) - crossings(theirs)), 300.0);
}

TEST(Sounds, LoopsJoinWithoutAClick) {
    for (const char* key : {"main_scene_music_rvz_1", "find_match_music_2_rvz_1", "fans"}) {
        SCOPED_TRACE(key);
        const Clip clip = Load(key);
        ASSERT_GT(clip.samples.size(), 1000u);
        std::vector<float> steps;
        for (size_t i = 1; i < clip.samples.size(); ++i)
            steps.push_back(std::fabs(clip.samples[i] - clip.samples[i - 1]));
        std::ranges::nth_element(steps, steps.begin() + long(steps.size() * 999 / 1000));
        const float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(clip.samples.front() - clip.samples.back()), usual);
    }
    EXPECT_GE(Load("main_scene_music_rvz_1").Seconds(), 30.0);
}

TEST(Sounds, TheCrowdSwellsOnAGoal) {
    const Clip cheer = Load("goal_fan");
    ASSERT_GT(cheer.Seconds(), 2.0);
    const size_t quarter = cheer.samples.size() / 4;
    const std::vector<float> start(cheer.samples.begin(), cheer.samples.begin() + long(quarter / 2));
    const std::vector<float> middle(cheer.samples.begin() + long(quarter), cheer.samples.begin() + long(2 * quarter));
    EXPECT_GT(ToDb(Rms(middle)) - ToDb(Rms(start)), 6.0);
}

}  // namespace
}  // namespace qv
