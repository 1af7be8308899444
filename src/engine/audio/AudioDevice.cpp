/*
 * Opens an OpenAL output, either the default one or a loopback that mixes into memory, and keeps
 * it in State. Both openers return an object even when opening fails; a null context then marks it
 * silent, and volume, pause and rendering do nothing. The constructor records the object in
 * current, through which clips and sources find out whether there is a device to play on.
 */
#include "engine/audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include "engine/core/Log.h"
#include "engine/core/Math.h"

namespace qv {
namespace {
AudioDevice* current = nullptr;
}

struct AudioDevice::State {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;
    LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
    bool paused = false;

    // The context stops being current before it is destroyed, and the device closes last, which is
    // the order OpenAL asks for.
    ~State() {
        if (context) {
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device) alcCloseDevice(device);
    }

    // On failure this closes the device too and clears both pointers, so IsSilent turns true and
    // the destructor does not free them again.
    bool Start(const ALCint* attributes) {
        context = alcCreateContext(device, attributes);
        if (!context || !alcMakeContextCurrent(context)) {
            Log::Warning("Cannot start the sound device; playing in silence");
            if (context) alcDestroyContext(context);
            context = nullptr;
            alcCloseDevice(device);
            device = nullptr;
            return false;
        }
        return true;
    }
};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto state = std::make_unique<State>();
    state->device = alcOpenDevice(nullptr);
    if (!state->device) {
        Log::Warning("No sound device; playing in silence");
    } else {
        state->Start(nullptr);
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int sampleRate) {
    auto state = std::make_unique<State>();
    if (alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        auto open =
            reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
        state->renderSamples =
            reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
        state->device = open ? open(nullptr) : nullptr;
    }
    if (state->device) {
        // Pairs of name and value, ended by 0. Stereo and 16 bit must match the buffer that Render
        // allocates.
        const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                     ALC_STEREO_SOFT,
                                     ALC_FORMAT_TYPE_SOFT,
                                     ALC_SHORT_SOFT,
                                     ALC_FREQUENCY,
                                     sampleRate,
                                     0};
        state->Start(attributes);
    } else {
        Log::Warning("No loopback sound device; playing in silence");
    }
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(state)));
}

AudioDevice* AudioDevice::Current() {
    return current;
}

AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {
    current = this;
}

AudioDevice::~AudioDevice() {
    // Runs before state is destroyed, so current no longer points here while the context goes. If
    // a newer device has taken the place, it stays.
    if (current == this) current = nullptr;
}

bool AudioDevice::IsSilent() const {
    return state->context == nullptr;
}

void AudioDevice::SetMasterVolume(float volume) {
    if (!IsSilent()) alListenerf(AL_GAIN, Clamp01(volume));
}

void AudioDevice::SetPaused(bool paused) {
    if (IsSilent() || paused == state->paused || !alcIsExtensionPresent(state->device, "ALC_SOFT_pause_device")) return;
    const char* name = paused ? "alcDevicePauseSOFT" : "alcDeviceResumeSOFT";
    if (auto call = reinterpret_cast<LPALCDEVICEPAUSESOFT>(alcGetProcAddress(state->device, name))) {
        call(state->device);
        // Set only once the call was made, so without the entry point a later request tries again.
        state->paused = paused;
    }
}

std::vector<std::int16_t> AudioDevice::Render(int frames) {
    if (IsSilent() || !state->renderSamples || frames <= 0) return {};
    // Two values to a frame: 441 frames need 882 samples.
    std::vector<std::int16_t> samples(std::size_t(frames) * 2);
    state->renderSamples(state->device, samples.data(), frames);
    return samples;
}

}  // namespace qv
