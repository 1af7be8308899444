/*
 * Plays clips through OpenAL sources: one main voice, restarted by Play, and a list of one-shots
 * on top of it. Start builds a voice with the current volume and pitch, and later changes of these
 * reach the voices that have a source. A voice without one, as with no device, runs on the wall
 * clock instead. Finished one-shots stay in the list until the next PlayOneShot or Stop, so
 * counting asks each voice whether it still plays.
 */
#include "engine/audio/AudioSource.h"

#include <AL/al.h>

#include <limits>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"

namespace qv {
namespace {

/// One source should not pile up more voices than this; the oldest goes first.
constexpr std::size_t MaxOneShots = 16;

bool Audible() {
    const AudioDevice* device = AudioDevice::Current();
    return device && !device->IsSilent();
}

}  // namespace

AudioSource::AudioSource() = default;

AudioSource::~AudioSource() {
    Stop();
}

// Takes effect at the next Play; a voice already started holds its own reference to its clip,
// which keeps the buffer alive under it.
void AudioSource::SetClip(std::shared_ptr<SoundClip> value) {
    clip = std::move(value);
}

void AudioSource::SetLoop(bool value) {
    loop = value;
    if (main && main->source) alSourcei(main->source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    if (main) main->loop = loop;
}

void AudioSource::SetVolume(float value) {
    volume = Clamp01(value);
    if (main && main->source) alSourcef(main->source, AL_GAIN, volume * main->volumeScale);
    for (const Voice& voice : oneShots) {
        if (voice.source) alSourcef(voice.source, AL_GAIN, volume * voice.volumeScale);
    }
}

void AudioSource::SetPitch(float value) {
    // The lower bound keeps 0 out, as Start divides by the pitch.
    pitch = std::clamp(value, 0.01f, 16.0f);
    if (main && main->source) alSourcef(main->source, AL_PITCH, pitch);
    for (const Voice& voice : oneShots) {
        if (voice.source) alSourcef(voice.source, AL_PITCH, pitch);
    }
}

AudioSource::Voice AudioSource::Start(std::shared_ptr<SoundClip> playing, float volumeScale, bool looping) const {
    Voice voice{0, std::move(playing), volumeScale, looping, 0};
    // A 2 second clip at pitch 2 ends 1000 ms from now; a looping one has no end.
    voice.silentEndMs =
        looping ? std::numeric_limits<double>::infinity() : Clock::UnixMs() + voice.clip->Seconds() * 1000 / pitch;
    if (Audible() && voice.clip->Buffer()) {
        alGenSources(1, &voice.source);
        alSourcei(voice.source, AL_BUFFER, ALint(voice.clip->Buffer()));
        alSourcei(voice.source, AL_LOOPING, looping ? AL_TRUE : AL_FALSE);
        alSourcef(voice.source, AL_GAIN, volume * volumeScale);
        alSourcef(voice.source, AL_PITCH, pitch);
        alSourcePlay(voice.source);
    }
    return voice;
}

bool AudioSource::IsPlaying(const Voice& voice) {
    if (voice.source) {
        // Stays AL_STOPPED if the query fails, so such a voice counts as finished.
        ALint state = AL_STOPPED;
        alGetSourcei(voice.source, AL_SOURCE_STATE, &state);
        return state == AL_PLAYING || state == AL_PAUSED;
    }
    return Clock::UnixMs() < voice.silentEndMs;
}

// A Voice does not free its source by itself, so this must run before one is dropped. With no
// device the id is only cleared, as the source went with its context.
void AudioSource::End(Voice& voice) {
    if (voice.source && AudioDevice::Current()) {
        alSourceStop(voice.source);
        alDeleteSources(1, &voice.source);
    }
    voice.source = 0;
}

void AudioSource::Reap() {
    std::erase_if(oneShots, [](Voice& voice) {
        if (IsPlaying(voice)) return false;
        End(voice);
        return true;
    });
}

void AudioSource::Play() {
    if (main) End(*main);
    main.reset();
    if (clip) main = Start(clip, 1, loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<SoundClip> played, float volumeScale) {
    if (!played) return;
    Reap();
    if (oneShots.size() >= MaxOneShots) {
        // Reap has just removed the finished ones, so those left still play; the front is the
        // oldest because new ones join at the back.
        End(oneShots.front());
        oneShots.erase(oneShots.begin());
    }
    oneShots.push_back(Start(std::move(played), Clamp01(volumeScale), false));
}

void AudioSource::Stop() {
    if (main) End(*main);
    main.reset();
    for (Voice& voice : oneShots) End(voice);
    oneShots.clear();
}

bool AudioSource::IsPlaying() const {
    return PlayingCount() > 0;
}

int AudioSource::PlayingCount() const {
    int count = main && IsPlaying(*main) ? 1 : 0;
    for (const Voice& voice : oneShots) count += IsPlaying(voice) ? 1 : 0;
    return count;
}

}  // namespace qv
