#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace qv {

/// The sound output. With no device the game plays on in silence: sources and clips still work, nothing is heard.
/// One at a time; main thread only.
class AudioDevice {
public:
    /// The default output, or silence when there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that plays into memory at `sampleRate` (stereo 16 bit), for tests to hear the mix with `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback(int sampleRate = 44100);
    /// The open device, or null.
    static AudioDevice* Current();

    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsSilent() const;
    /// The loudness of everything, 0 to 1.
    void SetMasterVolume(float volume);
    /// Holds every sound where it is, while the game is minimised.
    void SetPaused(bool paused);
    /// Mixes the next `frames` sample frames of a loopback device (interleaved stereo); empty for other devices.
    std::vector<std::int16_t> Render(int frames);

private:
    struct State;
    explicit AudioDevice(std::unique_ptr<State> state);
    std::unique_ptr<State> state;
};

}  // namespace qv
