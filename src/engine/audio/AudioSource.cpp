#include "engine/audio/AudioSource.h"

namespace qv {

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;
void AudioSource::SetClip(std::shared_ptr<SoundClip> value) {
    clip = std::move(value);
}
void AudioSource::SetLoop(bool value) {
    loop = value;
}
void AudioSource::SetVolume(float value) {
    volume = value;
}
void AudioSource::SetPitch(float value) {
    pitch = value;
}
void AudioSource::Play() {}
void AudioSource::PlayOneShot(std::shared_ptr<SoundClip> value, float) {
    oneShot = std::move(value);
}
void AudioSource::Stop() {}
void AudioSource::Pause() {}
bool AudioSource::IsPlaying() const {
    return false;
}
void AudioSource::Attach(const SoundClip*) {}

}  // namespace qv
