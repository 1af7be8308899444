#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/world/AnimationClip.h"

namespace qv {

/// A state machine of clips. States play their clip at a speed, optionally times a float parameter (negative plays
/// backward); transitions move to another state when their condition on the parameters holds. Clip events fire as
/// playback passes them. Switched off (`SetEnabled(false)`), it holds still.
class Animator : public Component {
public:
    struct Condition {
        enum class Test { Equals, Greater, Less, IfTrue, Trigger };
        std::string parameter;
        Test test = Test::Equals;
        float value = 0;
    };

    /// The first state added is the one the animator starts in.
    void AddState(const std::string& name, AnimationClip clip, float speed = 1, std::string speedParameter = {});
    /// From `from` (empty: any state but `to`) to `to` when every condition holds and, if set, the clip has played
    /// to `exitTime` (normalized).
    void AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                       std::optional<float> exitTime = std::nullopt);

    void SetFloat(const std::string& name, float value) { parameters[name] = value; }
    void SetInteger(const std::string& name, int value) { parameters[name] = static_cast<float>(value); }
    void SetBool(const std::string& name, bool value) { parameters[name] = value ? 1.0f : 0.0f; }
    /// Holds until a transition takes it.
    void SetTrigger(const std::string& name) { parameters[name] = 1; }
    float GetFloat(const std::string& name) const;
    int GetInteger(const std::string& name) const { return static_cast<int>(GetFloat(name)); }

    /// Plays `state` from `normalizedTime` (0 its start, 1 its end). An unknown state is logged and changes nothing.
    void Play(const std::string& state, float normalizedTime = 0);
    const std::string& CurrentState() const { return current; }
    /// Played fraction of the current clip, 0 to 1.
    float NormalizedTime() const;

    /// Moves playback on by `seconds`; the engine does so each frame.
    void Advance(float seconds);
    void Update(float seconds) override { Advance(seconds); }

private:
    struct State {
        AnimationClip clip;
        float speed;
        std::string speedParameter;
    };
    struct Transition {
        std::string from, to;
        std::vector<Condition> conditions;
        std::optional<float> exitTime;
    };
    float Speed(const State& state) const;
    void FireEvents(const State& state, float from, float to, bool inclusiveStart);
    bool Takes(const Transition& transition) const;
    void CheckTransitions();
    void Pose();

    std::map<std::string, State> states;
    std::vector<Transition> transitions;
    std::map<std::string, float> parameters;
    std::string current;
    /// Seconds into the current clip.
    float time = 0;
    bool justStarted = false;
};

}  // namespace qv
