#include "engine/world/Animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"

namespace qv {

void Animator::AddState(const std::string& name, AnimationClip clip, float speed, std::string speedParameter) {
    states[name] = {std::move(clip), speed, std::move(speedParameter)};
    if (current.empty()) Play(name);
}

void Animator::AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                             std::optional<float> exitTime) {
    transitions.push_back({from, to, std::move(conditions), exitTime});
}

float Animator::GetFloat(const std::string& name) const {
    const auto found = parameters.find(name);
    return found == parameters.end() ? 0 : found->second;
}

void Animator::Play(const std::string& state, float normalizedTime) {
    const auto found = states.find(state);
    if (found == states.end()) {
        Log::Warning("The animator on \"{}\" has no state \"{}\"", GetNode().Path(), state);
        return;
    }
    current = state;
    time = Clamp01(normalizedTime) * found->second.clip.length;
    justStarted = true;
    Pose();
}

float Animator::NormalizedTime() const {
    const auto found = states.find(current);
    if (found == states.end() || found->second.clip.length <= 0) return 0;
    return time / found->second.clip.length;
}

float Animator::Speed(const State& state) const {
    return state.speed * (state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter));
}

// Fires the events between `from` and `to`, both in one pass of the clip, in the order playback meets them.
void Animator::FireEvents(const State& state, float from, float to, bool inclusiveStart) {
    const std::string playing = current;
    const bool forward = to >= from;
    std::vector<const AnimationEvent*> due;
    for (const AnimationEvent& event : state.clip.events) {
        const bool atStart = inclusiveStart && event.time == from;
        const bool passed = forward ? event.time > from && event.time <= to : event.time < from && event.time >= to;
        if (atStart || passed) due.push_back(&event);
    }
    std::stable_sort(due.begin(), due.end(),
                     [&](auto* a, auto* b) { return forward ? a->time < b->time : a->time > b->time; });
    for (const AnimationEvent* event : due) {
        event->call();
        // A call may have played another state; the rest of this pass belongs to the old one.
        if (current != playing || justStarted) return;
    }
}

void Animator::Advance(float seconds) {
    const auto found = states.find(current);
    if (found == states.end()) return;
    const std::string playing = current;
    const State& state = found->second;
    const float length = state.clip.length;
    bool inclusive = std::exchange(justStarted, false);
    float remaining = seconds * Speed(state);
    auto interrupted = [&] { return current != playing || justStarted; };
    if (!state.clip.loop || length <= 0) {
        const float before = time;
        time = std::clamp(time + remaining, 0.0f, std::max(length, 0.0f));
        FireEvents(state, before, time, inclusive);
    } else {
        // Round the loop's seam as often as the step asks, firing each pass's events; the seam's two ends are one
        // instant, so an event there fires once a round.
        for (int rounds = 0; remaining != 0 && rounds < 64; ++rounds) {
            const float target = time + remaining;
            if (target >= 0 && target < length) {
                const float before = time;
                time = target;
                FireEvents(state, before, time, inclusive);
                break;
            }
            const float edge = target >= length ? length : 0;
            FireEvents(state, time, edge, inclusive);
            if (interrupted()) return;
            remaining = target - edge;
            time = edge == length ? 0 : length;
            inclusive = false;
        }
    }
    if (interrupted()) return;
    Pose();
    CheckTransitions();
}

bool Animator::Takes(const Transition& transition) const {
    if (!transition.from.empty() && transition.from != current) return false;
    if (transition.from.empty() && transition.to == current) return false;
    if (transition.exitTime && NormalizedTime() < *transition.exitTime) return false;
    for (const Condition& condition : transition.conditions) {
        const float value = GetFloat(condition.parameter);
        switch (condition.test) {
            case Condition::Test::Equals:
                if (value != condition.value) return false;
                break;
            case Condition::Test::Greater:
                if (!(value > condition.value)) return false;
                break;
            case Condition::Test::Less:
                if (!(value < condition.value)) return false;
                break;
            case Condition::Test::IfTrue:
            case Condition::Test::Trigger:
                if (value == 0) return false;
                break;
        }
    }
    return true;
}

void Animator::CheckTransitions() {
    for (const Transition& transition : transitions) {
        if (!Takes(transition)) continue;
        for (const Condition& condition : transition.conditions)
            if (condition.test == Condition::Test::Trigger) parameters[condition.parameter] = 0;
        Play(transition.to);
        return;
    }
}

void Animator::Pose() {
    const auto found = states.find(current);
    if (found == states.end()) return;
    const AnimationClip& clip = found->second.clip;
    for (const AnimationTrack& track : clip.tracks) track.Apply(GetNode(), time);
}

}  // namespace qv
