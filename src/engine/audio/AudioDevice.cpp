#include "engine/audio/AudioDevice.h"

namespace qv {

struct AudioDevice::State {};

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::make_unique<State>()));
}
std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int) {
    return Open();
}
AudioDevice* AudioDevice::Current() {
    return nullptr;
}
AudioDevice::AudioDevice(std::unique_ptr<State> state) : state(std::move(state)) {}
AudioDevice::~AudioDevice() = default;
bool AudioDevice::IsSilent() const {
    return true;
}
void AudioDevice::SetMasterVolume(float) {}
std::vector<std::int16_t> AudioDevice::Render(int) {
    return {};
}

}  // namespace qv
