/*
 * Tests the sound manager at two levels. The first tests compare the text lines that reach the
 * fixture's `sounds`, which give the kind of voice, the sound and its numbers. The later ones swap
 * in the engine's output and measure the loudness of what a loopback device renders. There, frames
 * have to run between asking for a sound and hearing it, since loading finishes in between.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/audio/AudioDevice.h"
#include "frame/EngineSoundOutput.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "tests/frame/FrameFixture.h"

namespace qv {
namespace {

constexpr auto Wall = static_cast<LineType>(1);
constexpr auto Obstacle = static_cast<LineType>(2);
constexpr auto P1Block = static_cast<LineType>(3);
constexpr auto P2Block = static_cast<LineType>(4);

class SoundManagerTest : public testing::FrameTest {
protected:
    SoundManager& sound = *SoundManager::Instance();
    bool sfx = true, music = true;

    SoundManagerTest() {
        // The settings are handed over as functions that read the fixture's flags, so a test that
        // flips a flag changes the very next call.
        sound.SetSettings([this] { return sfx; }, [this] { return music; });
    }

    // Returns only what this one call caused: older lines are cleared first, and the copy is not
    // touched by later calls.
    std::vector<std::string> Heard(const std::function<void()>& play) {
        sounds.clear();
        play();
        return sounds;
    }
};

TEST_F(SoundManagerTest, EachGameEventPlaysItsSoundOnItsVoice) {
    using Lines = std::vector<std::string>;
    const struct {
        const char* name;
        // Takes the manager as its argument, so member functions without parameters and lambdas
        // that supply arguments fit the same table.
        std::function<void(SoundManager&)> play;
        Lines heard;
    } cases[] = {
        {"click", &SoundManager::PlayClick, {"effect buton_click 1 1"}},
        {"mini click", &SoundManager::PlayMiniClick, {"effect buton_click 0.2 3"}},
        {"drag in", &SoundManager::PlayDragIn, {"effect drag_in 0.03 2"}},
        {"cannon fire", &SoundManager::PlayCannonFire, {"effect boom_01 0.3 1"}},
        {"last ticks", &SoundManager::PlayLastTimesTick, {"effect red_alert 1 1", "effect timer_tick 1 1"}},
        {"my goal", [](SoundManager& s) { s.PlayMyGoal(0.5f); }, {"effect net_sound 0.5 1", "effect goal_fan 0.8 1"}},
        {"bot goal",
         [](SoundManager& s) { s.PlayBotGoal(0.6f); },
         {"effect net_sound 0.6 0.5", "effect goal_opponent_fan 0.7 1"}},
        {"match found", &SoundManager::PlayMatchFound, {"effect match_found_music 1 1", "effect vs_sound 1 1"}},
        {"menu music", &SoundManager::PlayMainThemeMusic, {"loop main_scene_music_rvz_1 1"}},
        {"crowd", &SoundManager::PlayGameMusic, {"loop fans 0.2"}},
        {"crowd again", &SoundManager::ResumeGameMusic, {"loop fans 0.1"}},
        {"extra time", &SoundManager::PlayExtraTimeMusic, {"track game_music_2_rvz"}},
        {"crowd as a one-shot", [](SoundManager& s) { s.PlayAudioFile("fans", 0.3f, 2); }, {"track fans"}},
        {"pause", &SoundManager::PauseGameMusic, {"stop loop"}},
        {"you lost", &SoundManager::PlayYouLost, {"effect you_lose_popup 1 1"}},
        {"emote", [](SoundManager& s) { s.PlayEmojiSound(QVConstants::EmojiType::kisser); }, {"effect kiss 1 1"}},
        {"unknown emote", [](SoundManager& s) { s.PlayEmojiSound(static_cast<QVConstants::EmojiType>(9)); }, {}},
        {"crazy line", &SoundManager::PlayCrazyLine, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(Heard([&] { c.play(sound); }), c.heard) << c.name;
}

TEST_F(SoundManagerTest, TheBallRingsAsMetalOnlyAtAWallsEnds) {
    const struct {
        LineType line;
        // Where along the line the ball hit. A wall sounds plain above 0 and up to 1 inclusive; 0
        // itself already rings as metal, as does 1.0001.
        float position;
        std::vector<std::string> heard;
    } cases[] = {
        {Wall, 0.5f, {"effect ball_hit 1 1"}},        {Wall, 1.0f, {"effect ball_hit 1 1"}},
        {Wall, 1.0001f, {"effect metal_sound 1 1"}},  {Wall, -0.1f, {"effect metal_sound 1 1"}},
        {Wall, 0.0f, {"effect metal_sound 1 1"}},     {P1Block, 0.5f, {"effect p1_block_hit 1 1"}},
        {P2Block, 0.5f, {"effect p2_block_hit 1 1"}}, {Obstacle, 0.5f, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Heard([&] { sound.PlayBallHit(c.line, c.position); }), c.heard)
            << static_cast<int>(c.line) << " at " << c.position;
}

TEST_F(SoundManagerTest, SettingsDropSoundsAtTheCallButNeverStopTheMusic) {
    sfx = false;
    EXPECT_TRUE(Heard([&] { sound.PlayClick(); }).empty());
    // This one plays as a track, and tracks go by the effects setting in spite of the method's
    // name; only the loop below goes by the music setting.
    EXPECT_TRUE(Heard([&] { sound.PlayExtraTimeMusic(); }).empty());
    EXPECT_EQ(Heard([&] { sound.PlayMainThemeMusic(); }), std::vector<std::string>{"loop main_scene_music_rvz_1 1"});

    sfx = true;
    music = false;
    EXPECT_TRUE(Heard([&] { sound.PlayMainThemeMusic(); }).empty());
    // A stop has to pass with music off, or a loop already running could not be ended.
    EXPECT_EQ(Heard([&] { sound.StopMainThemeMusic(); }), std::vector<std::string>{"stop loop"});
    EXPECT_EQ(Heard([&] { sound.PlayClick(); }), std::vector<std::string>{"effect buton_click 1 1"});
}

TEST_F(SoundManagerTest, TheFrequentMatchSoundsLoadAheadOfAMatch) {
    const auto heard = Heard([&] { sound.PreloadMatchSounds(); });
    // The count and both ends are pinned, so adding, dropping or moving the first or last sound
    // shows here.
    ASSERT_EQ(heard.size(), 12u);
    EXPECT_EQ(heard.front(), "preload goal_fan");
    EXPECT_EQ(heard.back(), "preload p2_block_hit");
}

// The largest distance from zero in the mix, 0 when it is empty. Samples are widened to int
// because the opposite of -32768 does not fit in 16 bits.
int Loudest(const std::vector<std::int16_t>& mix) {
    int loudest = 0;
    for (std::int16_t sample : mix) loudest = std::max(loudest, std::abs(int(sample)));
    return loudest;
}

TEST_F(SoundManagerTest, PlaysTheBakedSoundOnceItHasLoaded) {
    const auto device = AudioDevice::OpenLoopback();
    sound.SetOutput(std::make_unique<EngineSoundOutput>());
    sound.PlayClick();
    // Nothing has loaded yet, so the click must not be heard. It is not asked for again: the same
    // request sounds after the frames below.
    EXPECT_LE(Loudest(device->Render(2048)), 2);
    Frames();
    EXPECT_GT(Loudest(device->Render(4096)), 1000);
}

TEST_F(SoundManagerTest, EffectsOfOneFrameSoundTogether) {
    // Each measurement has its own device and output, so nothing left ringing from one can raise
    // the other. The output is let go while its device is still open.
    auto peak = [&](int clicks) {
        const auto device = AudioDevice::OpenLoopback();
        sound.SetOutput(std::make_unique<EngineSoundOutput>());
        // Two clicks at 0.4 add up to 0.8, which leaves the sum room below full scale.
        for (int i = 0; i < clicks; ++i) sound.PlayAudioFile(SoundManager::BUTTON_CLICK, 0.4f);
        Frames();
        const int loudest = Loudest(device->Render(4096));
        sound.SetOutput(nullptr);
        return loudest;
    };
    const int one = peak(1);
    // Clicks that overlap come near twice the peak: for 8000 alone, about 16000 against a bound of
    // 12000. Clicks played one after the other would stay near 8000.
    EXPECT_GT(peak(2), one * 3 / 2);
}

// Music is decoded apart, so it sounds some frames after it is asked for, and a stop asked for meanwhile holds.
TEST_F(SoundManagerTest, MusicSoundsOnceDecodedUnlessStoppedMeanwhile) {
    const auto device = AudioDevice::OpenLoopback();
    sound.SetOutput(std::make_unique<EngineSoundOutput>());
    // Frames until the loop has sounded, or most of a second has gone.
    const auto loopHeard = [&] {
        for (int frame = 0; frame < 60; ++frame) {
            Frames();
            if (Loudest(device->Render(2048)) > 1000) return true;
            // Decoding takes real time and not game time, so the loop has to sleep; frames alone
            // would be over before the music was ready.
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    };
    sound.PlayMainThemeMusic();
    EXPECT_TRUE(loopHeard());
    sound.PlayFindingOpponent();
    // Comes before any frame has run, while the music is still being decoded. The stop must cancel
    // that request and not just a loop already sounding.
    sound.StopMainThemeMusic();
    device->Render(4096);  // where the stopped loop fades out
    EXPECT_FALSE(loopHeard());
    // The same music again, to show that the stop held only for the request before it.
    sound.PlayFindingOpponent();
    EXPECT_TRUE(loopHeard());
    sound.SetOutput(nullptr);
}

// A sound without its file stays silent, is not looked for again, and stops nothing else. The device dithers its
// output by a step or so.
TEST_F(SoundManagerTest, PlaysOnInSilenceWhenAFileIsMissing) {
    const auto device = AudioDevice::OpenLoopback();
    sound.SetOutput(std::make_unique<EngineSoundOutput>());
    sound.PlayAudioFile("no_such_sound");
    Frames(2);
    sound.PlayAudioFile("no_such_sound");
    Frames(2);
    // Two requests but one log line: the failure is remembered, so the second does not try the
    // file again.
    EXPECT_EQ(LogCount("Cannot read the sound"), 1);
    EXPECT_LE(Loudest(device->Render(2048)), 2);
    sound.PlayClick();
    Frames();
    EXPECT_GT(Loudest(device->Render(4096)), 1000);
}

}  // namespace
}  // namespace qv
