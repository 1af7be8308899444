/*
 * Turns a sound file into a clip in two steps: Decode reads 16 bit samples through libsndfile, and
 * FromSamples copies them into an OpenAL buffer and works out the length. Load and LoadFile run
 * both at once, while LoadLater does so from the dispatcher's queue. Only the second step touches
 * the device.
 */
#include "engine/audio/SoundClip.h"

#include <AL/al.h>
#include <sndfile.h>

#include <algorithm>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace qv {

std::shared_ptr<SoundClip> SoundClip::Load(std::string_view key) {
    return LoadFile(Resources::PathOf(fmt::format("sounds/{}.ogg", key)));
}

std::shared_ptr<SoundClip> SoundClip::LoadFile(const std::filesystem::path& path) {
    const auto samples = Decode(path);
    return samples ? FromSamples(*samples) : nullptr;
}

std::optional<SoundClip::Samples> SoundClip::Decode(const std::filesystem::path& path) {
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        Log::Error("Cannot read the sound {}: {}", path.string(), sf_strerror(nullptr));
        return std::nullopt;
    }
    // FromSamples has formats for one or two channels only, and divides by both the channels and
    // the rate.
    if ((info.channels != 1 && info.channels != 2) || info.samplerate <= 0 || info.frames <= 0) {
        Log::Error("The sound {} has {} channels and {} frames", path.string(), info.channels, info.frames);
        sf_close(file);
        return std::nullopt;
    }
    Samples samples{path.stem().string(), info.channels, info.samplerate,
                    std::vector<std::int16_t>(std::size_t(info.frames) * info.channels)};
    const sf_count_t frames = sf_readf_short(file, samples.data.data(), info.frames);
    sf_close(file);
    // Fewer frames may be read than the header promised; the unread rest is cut off, or it would
    // play as silence and lengthen the clip.
    samples.data.resize(std::size_t(std::max<sf_count_t>(frames, 0)) * info.channels);
    return samples;
}

std::shared_ptr<SoundClip> SoundClip::FromSamples(const Samples& samples) {
    unsigned buffer = 0;
    // A clip made in silence keeps buffer 0, even if a device opens later.
    const AudioDevice* device = AudioDevice::Current();
    if (device && !device->IsSilent()) {
        alGenBuffers(1, &buffer);
        alBufferData(buffer, samples.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data.data(),
                     ALsizei(samples.data.size() * 2), samples.sampleRate);
    }
    // Values over channels gives frames: 88200 stereo values at 44100 Hz are 44100 frames, so 1
    // second.
    const float seconds = float(samples.data.size() / samples.channels) / float(samples.sampleRate);
    return std::shared_ptr<SoundClip>(new SoundClip(samples.name, buffer, seconds));
}

void SoundClip::LoadLater(std::string key, std::function<void(std::shared_ptr<SoundClip>)> done) {
    Dispatcher::Post([key = std::move(key), done = std::move(done)] {
        auto clip = Load(key);
        if (done) done(std::move(clip));
    });
}

SoundClip::SoundClip(std::string name, unsigned buffer, float seconds)
    : name(std::move(name)), buffer(buffer), seconds(seconds) {}

SoundClip::~SoundClip() {
    // The buffers went with their device when it closed first.
    if (buffer && AudioDevice::Current()) alDeleteBuffers(1, &buffer);
}

}  // namespace qv
