#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Resources.h"

namespace qv {
namespace {

// Every key the sound service can ask for.
const std::vector<std::string> kSoundKeys = {"buton_click",
                                             "angry",
                                             "ball_hit",
                                             "bar_burn",
                                             "boom_01",
                                             "bot_cannon_active_1",
                                             "bot_cannon_passive_1",
                                             "goal_opponent_fan",
                                             "cannon_active",
                                             "cannon_passive",
                                             "cool",
                                             "count_down",
                                             "devil",
                                             "drag_in",
                                             "draw",
                                             "drop_on",
                                             "energy_full_2",
                                             "find_match_music_2_rvz_1",
                                             "fire_ball_bot",
                                             "fire_ball_me",
                                             "fans",
                                             "game_music_2_rvz",
                                             "game_over_music",
                                             "you_lose_popup",
                                             "joke",
                                             "kiss",
                                             "main_scene_music_rvz_1",
                                             "match_found_music",
                                             "goal_fan",
                                             "p1_block_hit",
                                             "p2_block_hit",
                                             "popup_in",
                                             "popup_out",
                                             "red_alert",
                                             "scale_up",
                                             "scale_down",
                                             "shrink_booster",
                                             "start_match",
                                             "teleport_sound",
                                             "timer_tick",
                                             "vs_sound",
                                             "you_win",
                                             "huup",
                                             "net_sound",
                                             "metal_sound"};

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

TEST(Sounds, EveryKeyLoadsAudibleAndUnclipped) {
    ASSERT_EQ(kSoundKeys.size(), 45u);
    std::vector<double> levels;
    for (const auto& key : kSoundKeys) {
        SCOPED_TRACE(key);
        const Clip clip = Load(key);
        ASSERT_FALSE(clip.samples.empty()) << "missing or unreadable";
        const float peak = std::ranges::max(clip.samples, {}, [](float v) { return std::fabs(v); });
        EXPECT_LT(std::fabs(peak), 0.98f) << "clips";
        const double rms = ToDb(Rms(clip.samples));
        EXPECT_GT(rms, -40.0) << "near silent";
        levels.push_back(rms);
    }
    // Sounds that sit together: none far louder or quieter than the rest.
    const auto [low, high] = std::ranges::minmax(levels);
    EXPECT_LT(high - low, 12.0);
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
