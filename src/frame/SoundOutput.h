#pragma once

#include <string>

namespace qv {

/// Where the sound service's choices are heard: one voice group for effects that share one pitch, one for the two
/// long match tracks, one looping voice for music and the crowd.
class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    /// Starts loading `key` so that its first play is not late.
    virtual void Preload(const std::string& key) = 0;
    /// Plays once over whatever effects still sound; `pitch` becomes theirs too.
    virtual void PlayEffect(const std::string& key, float volume, float pitch) = 0;
    /// Stops the track voice and plays `key` once on it at full volume.
    virtual void PlayTrack(const std::string& key) = 0;
    /// Puts `key` on the loop voice in place of what it had, and starts it from the beginning.
    virtual void Loop(const std::string& key, float volume) = 0;
    virtual void StopLoop() = 0;
    virtual void StopEffects() = 0;
    virtual void SetLoopVolume(float volume) = 0;
};

}  // namespace qv
