#pragma once

#include <memory>
#include <optional>
#include <vector>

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

    /// Starts the clip from its beginning, ending what the source's clip was playing.
    void Play();
    /// Plays `clip` once on top of whatever sounds on this source, at the source's volume times `volume` and at its
    /// pitch, which later changes of pitch also reach.
    void PlayOneShot(std::shared_ptr<SoundClip> clip, float volume = 1);
    /// Ends everything this source plays.
    void Stop();
    bool IsPlaying() const;
    /// How many sounds are playing on this source.
    int PlayingCount() const;

private:
    struct Voice {
        unsigned source = 0;
        std::shared_ptr<SoundClip> clip;
        float volumeScale = 1;
        bool loop = false;
        /// With no device, a voice pretends to play until its clip would have ended.
        double silentEndMs = 0;
    };
    Voice Start(std::shared_ptr<SoundClip> clip, float volumeScale, bool looping) const;
    static bool IsPlaying(const Voice& voice);
    static void End(Voice& voice);
    void Reap();

    std::shared_ptr<SoundClip> clip;
    std::optional<Voice> main;
    std::vector<Voice> oneShots;
    bool loop = false;
    float volume = 1, pitch = 1;
};

}  // namespace qv
