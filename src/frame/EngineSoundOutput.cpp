#include "frame/EngineSoundOutput.h"

#include <functional>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"

namespace qv {
struct EngineSoundOutput::State {
    std::unordered_map<std::string, std::shared_ptr<SoundClip>> clips;
    /// One-shots overlap on it and share its pitch.
    AudioSource effects;
    AudioSource track;
    AudioSource loop;
};

namespace {

// Runs `play` with the clip of `key`, now when cached, else once it has loaded; never for a key that failed.
template <class StatePtr>
void WithClip(const StatePtr& state, const std::string& key, std::function<void(std::shared_ptr<SoundClip>)> play) {
    if (const auto found = state->clips.find(key); found != state->clips.end()) {
        if (found->second) play(found->second);
        return;
    }
    SoundClip::LoadLater(key,
                         [weak = std::weak_ptr(state), key, play = std::move(play)](std::shared_ptr<SoundClip> clip) {
                             const auto alive = weak.lock();
                             if (!alive) return;
                             alive->clips[key] = clip;
                             if (clip) play(std::move(clip));
                         });
}

}  // namespace

EngineSoundOutput::EngineSoundOutput() : state(std::make_shared<State>()) {
    state->loop.SetLoop(true);
}

EngineSoundOutput::~EngineSoundOutput() = default;

void EngineSoundOutput::Preload(const std::string& key) {
    if (state->clips.contains(key)) return;
    WithClip(state, key, [](std::shared_ptr<SoundClip>) {});
}

void EngineSoundOutput::PlayEffect(const std::string& key, float volume, float pitch) {
    WithClip(state, key, [weak = std::weak_ptr(state), volume, pitch](std::shared_ptr<SoundClip> clip) {
        const auto s = weak.lock();
        if (!s) return;
        // The latest play's pitch reaches every effect still sounding.
        s->effects.SetPitch(pitch);
        s->effects.PlayOneShot(std::move(clip), volume);
    });
}

void EngineSoundOutput::PlayTrack(const std::string& key) {
    WithClip(state, key, [weak = std::weak_ptr(state)](std::shared_ptr<SoundClip> clip) {
        const auto s = weak.lock();
        if (!s) return;
        s->track.Stop();
        s->track.PlayOneShot(std::move(clip), 1);
    });
}

void EngineSoundOutput::Loop(const std::string& key, float volume) {
    WithClip(state, key, [weak = std::weak_ptr(state), volume](std::shared_ptr<SoundClip> clip) {
        const auto s = weak.lock();
        if (!s) return;
        s->loop.Stop();
        s->loop.SetClip(std::move(clip));
        s->loop.SetVolume(volume);
        s->loop.SetLoop(true);
        s->loop.Play();
    });
}

void EngineSoundOutput::StopLoop() {
    state->loop.SetLoop(false);
    state->loop.Stop();
}

void EngineSoundOutput::StopEffects() {
    state->effects.Stop();
}

void EngineSoundOutput::SetLoopVolume(float volume) {
    state->loop.SetVolume(volume);
}

}  // namespace qv
