#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace qv {

/// What a tween does, in the terms of the runner: read its start when it begins, show a progress fraction.
struct TweenAction {
    std::function<void()> begin;
    std::function<void(float progress)> apply;
};

/// The running tweens and delayed calls. A tween ends with its owner and with its target, whichever goes first.
class Tweens {
public:
    Tweens();
    ~Tweens();

    /// Starts a tween of `seconds` on the next `Advance`. Inside a tween's `Then` or `OnLoop`, the new tween gets
    /// the time that the ending one had left over in that frame.
    Tween Start(const Object& owner, const Object* target, float seconds, TweenAction action);
    /// Cancels every tween that `object` owns or moves.
    void CancelAll(const Object& object);
    /// Moves every tween on by `seconds` of frame time.
    void Advance(float seconds);
    void Clear();
    int Count() const;

private:
    friend class Tween;
    struct State;

    State* Find(TweenId id) const;
    static State* Lookup(TweenId id);
    bool Step(State& tween, float seconds);

    std::unordered_map<TweenId, std::unique_ptr<State>> byId;
    std::vector<TweenId> order;
    TweenId lastId = 0;
    float carry = 0;
    bool inCallback = false;
};

/// The current engine's tweens.
Tweens& GetTweens();

/// Calls `action` after `delay`, unless `owner` has gone by then.
Tween After(const Object& owner, Seconds delay, Callback action);
/// Calls `action` every `period`, for as long as `owner` exists or until cancelled.
Tween Every(const Object& owner, Seconds period, Callback action);
/// Cancels the tweens that `object` owns or moves.
void CancelTweens(const Object& object);

}  // namespace qv
