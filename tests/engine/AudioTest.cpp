/*
 * Tests sound playback without speakers. With a loopback device the tests render the mix into
 * memory and measure it: loudness tells whether and how strongly something sounds, zero crossings
 * tell its pitch. Time in that mix moves on only as samples are rendered, so listening also plays
 * the sounds forward. Without a device a hand-driven clock takes that part. The sounds are tones
 * written to a temporary directory on the spot.
 */
#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Clock.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Math.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

constexpr int Rate = 44100;

/// A 440 Hz tone, `seconds` long.
std::filesystem::path WriteTone(const TempDir& dir, const char* name, float seconds) {
    const auto path = dir.Path() / name;
    SF_INFO info{};
    info.samplerate = Rate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<float> samples(std::size_t(seconds * Rate));
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(2 * Pi * 440 * float(i) / Rate);
    sf_writef_float(file, samples.data(), sf_count_t(samples.size()));
    sf_close(file);
    return path;
}

// Loudness is the root mean square in the mixer's own sample units. A sine crosses zero twice a
// cycle, so crossings are twice the frequency times the seconds heard.
struct Heard {
    double loudness = 0;
    int crossings = 0;
};

/// The left channel of the next `seconds` of the mix.
Heard Listen(AudioDevice& device, float seconds) {
    const auto samples = device.Render(int(seconds * Rate));
    Heard heard;
    // The mix interleaves left and right, so steps of two stay on the left channel and `i - 2` is
    // its previous sample.
    for (std::size_t i = 0; i < samples.size(); i += 2) {
        heard.loudness += double(samples[i]) * samples[i];
        if (i >= 2 && (samples[i - 2] < 0) != (samples[i] < 0)) ++heard.crossings;
    }
    // Half of the samples belong to the left channel, so the mean is taken over that half.
    heard.loudness = std::sqrt(heard.loudness / double(samples.size() / 2));
    return heard;
}

/// Lets the mixer's short fades after a change run out, so that what follows is heard steady.
void Settle(AudioDevice& device) {
    // A fiftieth of a second, 882 frames at this rate, rendered and thrown away.
    device.Render(Rate / 50);
}

TEST(Audio, MixesOneShotsWithVolumeAndAPitchThatReachesThoseStillSounding) {
    // Locals are destroyed in reverse order, so the source and the clip go before the device they
    // play on.
    auto device = AudioDevice::OpenLoopback(Rate);
    ASSERT_FALSE(device->IsSilent());
    TempDir dir;
    const auto tone = SoundClip::LoadFile(WriteTone(dir, "tone.ogg", 1));
    ASSERT_TRUE(tone);
    EXPECT_NEAR(tone->Seconds(), 1, 0.01);
    AudioSource source;
    source.PlayOneShot(tone);
    Settle(*device);
    const Heard full = Listen(*device, 0.1f);
    EXPECT_GT(full.loudness, 3000);
    // 440 Hz for 0.1 s is 44 cycles, or 88 crossings; at pitch 2 further down it becomes 176.
    EXPECT_NEAR(full.crossings, 88, 4);

    source.SetVolume(0.5f);
    Settle(*device);
    EXPECT_NEAR(Listen(*device, 0.1f).loudness / full.loudness, 0.5, 0.1);
    source.SetVolume(1);
    source.SetPitch(2);
    Settle(*device);
    EXPECT_NEAR(Listen(*device, 0.1f).crossings, 176, 8) << "a one-shot already sounding goes an octave up";
    source.PlayOneShot(tone);
    // The first tone must still be sounding here. It has used about 0.48 s of its second: 0.24 s
    // at pitch 1, then 0.12 s at double speed.
    EXPECT_EQ(source.PlayingCount(), 2);

    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    Settle(*device);
    EXPECT_LT(Listen(*device, 0.05f).loudness, 50);
}

TEST(Audio, LoopsGoOnAndOneShotsEnd) {
    auto device = AudioDevice::OpenLoopback(Rate);
    TempDir dir;
    const auto blip = SoundClip::LoadFile(WriteTone(dir, "blip.ogg", 0.1f));
    AudioSource looping, once;
    looping.SetClip(blip);
    looping.SetLoop(true);
    looping.Play();
    once.PlayOneShot(blip);
    // The result is not needed; rendering 0.3 s takes the 0.1 s blip past its end, so that only
    // looping can keep it going.
    Listen(*device, 0.3f);
    EXPECT_TRUE(looping.IsPlaying());
    EXPECT_FALSE(once.IsPlaying());
    EXPECT_GT(Listen(*device, 0.05f).loudness, 3000);
    looping.Stop();
    Settle(*device);
    EXPECT_LT(Listen(*device, 0.05f).loudness, 50);
}

TEST(Audio, WithoutADeviceEverythingWorksInSilence) {
    // A precondition: a device left open by an earlier test would make this one play through it
    // instead of the clock.
    ASSERT_EQ(AudioDevice::Current(), nullptr);
    ManualClock clock;
    TempDir dir;
    const auto tone = SoundClip::LoadFile(WriteTone(dir, "tone.ogg", 1));
    ASSERT_TRUE(tone);
    EXPECT_EQ(tone->Buffer(), 0u);
    AudioSource once, looping;
    once.SetPitch(2);
    once.PlayOneShot(tone);
    looping.SetClip(tone);
    looping.SetLoop(true);
    looping.Play();
    // At 400 ms the one-shot still has 100 ms left; the next step takes it to 600 ms, past its end
    // at 500 ms.
    clock.Advance(400ms);
    EXPECT_TRUE(once.IsPlaying());
    clock.Advance(200ms);
    EXPECT_FALSE(once.IsPlaying()) << "at pitch 2 the second-long clip ends in half a second";
    EXPECT_TRUE(looping.IsPlaying());
}

TEST(Audio, MissingSoundsFailOnlyTheirLoad) {
    EXPECT_FALSE(SoundClip::LoadFile("/nonexistent/sound.ogg"));
    EXPECT_FALSE(SoundClip::Load("no_such_key"));
    bool called = false;
    // Even a failed load reports through the dispatcher, never from inside this call. The callback
    // gets a null clip once pending work is run.
    SoundClip::LoadLater("no_such_key", [&](std::shared_ptr<SoundClip> clip) {
        called = true;
        EXPECT_FALSE(clip);
    });
    EXPECT_FALSE(called);
    Dispatcher::RunPending();
    EXPECT_TRUE(called);
    AudioSource source;
    // Neither a null one-shot nor `Play` with no clip set starts anything.
    source.PlayOneShot(nullptr);
    source.Play();
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace
}  // namespace qv
