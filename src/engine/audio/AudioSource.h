#pragma once

#include <memory>

#include "engine/audio/SoundClip.h"

namespace qv {

/// A voice that plays one clip at a time. Silent, but otherwise the same, with no device.
class AudioSource {
public:
    AudioSource();
    ~AudioSource();
    AudioSource(const AudioSource&) = delete;
    AudioSource& operator=(const AudioSource&) = delete;

    void SetClip(std::shared_ptr<SoundClip> clip);
    const std::shared_ptr<SoundClip>& Clip() const { return clip; }
    void SetLoop(bool loop);
    bool Loop() const { return loop; }
    /// 0 to 1.
    void SetVolume(float volume);
    float Volume() const { return volume; }
    /// 1 is the clip's own pitch; 2 an octave up and twice as fast.
    void SetPitch(float pitch);
    float Pitch() const { return pitch; }

    void Play();
    /// Plays `clip` once, leaving the source's own clip alone; ends what this source was playing.
    void PlayOneShot(std::shared_ptr<SoundClip> clip, float volume = 1);
    void Stop();
    void Pause();
    bool IsPlaying() const;

private:
    void Attach(const SoundClip* playing);

    unsigned source = 0;
    std::shared_ptr<SoundClip> clip;
    std::shared_ptr<SoundClip> oneShot;
    bool loop = false;
    float volume = 1, pitch = 1;
    /// With no device, playing is pretended until the clip would have ended.
    double silentEndMs = 0;
};

}  // namespace qv
