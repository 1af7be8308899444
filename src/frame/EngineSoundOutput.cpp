#include "frame/EngineSoundOutput.h"

#include <fmt/format.h>

#include <functional>
#include <map>
#include <optional>
#include <thread>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundClip.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Resources.h"

namespace qv {
struct EngineSoundOutput::State {
    /// The effects, kept once loaded.
    std::unordered_map<std::string, std::shared_ptr<SoundClip>> clips;
    /// One-shots overlap on it and share its pitch.
    AudioSource effects;
    AudioSource track;
    AudioSource loop;
    /// Music being decoded, by request; each thread is joined when its clip is handed over, or when this goes.
    std::map<int, std::thread> decoding;
    int requests = 0;
    /// The latest request for each voice of music: an earlier one that finishes later plays nothing.
    int trackRequest = 0, loopRequest = 0;

    ~State() {
        for (auto& [request, thread] : decoding) thread.join();
    }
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

// Music is long: decoding it would hold up frames, and keeping it would hold megabytes for a voice that has moved on.
// A thread of its own decodes it, and `play` gets the clip on the main thread unless `latest` has had a newer
// request meanwhile; the voice alone keeps it.
template <class StatePtr, class Latest>
void WithMusic(const StatePtr& state, const std::string& key, Latest latest,
               std::function<void(std::shared_ptr<SoundClip>)> play) {
    const int request = (*state).*latest = ++state->requests;
    const std::filesystem::path path = Resources::PathOf(fmt::format("sounds/{}.ogg", key));
    state->decoding.emplace(
        request, std::thread([weak = std::weak_ptr(state), path, request, latest, play = std::move(play)]() mutable {
            auto samples = std::make_shared<std::optional<SoundClip::Samples>>(SoundClip::Decode(path));
            Dispatcher::Post([weak, samples, request, latest, play = std::move(play)] {
                const auto alive = weak.lock();
                if (!alive) return;
                if (auto done = alive->decoding.extract(request)) done.mapped().join();
                if ((*alive).*latest != request || !*samples) return;
                play(SoundClip::FromSamples(**samples));
            });
        }));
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
    WithMusic(state, key, &State::trackRequest, [weak = std::weak_ptr(state)](std::shared_ptr<SoundClip> clip) {
        const auto s = weak.lock();
        if (!s) return;
        s->track.Stop();
        s->track.PlayOneShot(std::move(clip), 1);
    });
}

void EngineSoundOutput::Loop(const std::string& key, float volume) {
    auto play = [weak = std::weak_ptr(state), volume](std::shared_ptr<SoundClip> clip) {
        const auto s = weak.lock();
        if (!s) return;
        s->loop.Stop();
        s->loop.SetClip(std::move(clip));
        s->loop.SetVolume(volume);
        s->loop.SetLoop(true);
        s->loop.Play();
    };
    // The crowd starts again after a pause on the clip it had.
    if (const auto& held = state->loop.Clip(); held && held->Name() == key) {
        state->loopRequest = ++state->requests;
        return play(held);
    }
    WithMusic(state, key, &State::loopRequest, std::move(play));
}

void EngineSoundOutput::StopLoop() {
    // Nor does music still being decoded start after this.
    state->loopRequest = ++state->requests;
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
