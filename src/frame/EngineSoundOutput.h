#pragma once

#include <memory>

#include "frame/SoundOutput.h"

namespace qv {

/// Plays through the engine's audio. Effects load by key in a later frame and stay cached for the process; a key that
/// fails to load stays silent for good. Music (the track and the loop) is decoded apart and kept only by its voice, so
/// it plays a few frames later and goes when the voice takes another. With no device everything works and nothing is
/// heard.
class EngineSoundOutput : public SoundOutput {
public:
    EngineSoundOutput();
    ~EngineSoundOutput() override;

    void Preload(const std::string& key) override;
    void PlayEffect(const std::string& key, float volume, float pitch) override;
    void PlayTrack(const std::string& key) override;
    void Loop(const std::string& key, float volume) override;
    void StopLoop() override;
    void StopEffects() override;
    void SetLoopVolume(float volume) override;

private:
    struct State;
    // Loads that finish after this output is gone find nothing to play on.
    std::shared_ptr<State> state;
};

}  // namespace qv
