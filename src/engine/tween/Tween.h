#pragma once

#include <cstdint>

#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/tween/Easing.h"

namespace qv {

using TweenId = std::uint64_t;

enum class LoopMode {
    /// Each pass starts again from the start value.
    Restart,
    /// Every second pass runs backwards.
    PingPong,
};

/// A handle to a running tween or delayed call, and the way to shape it right after it is made. A handle of a tween
/// that has ended or been cancelled does nothing.
class Tween {
public:
    Tween() = default;
    explicit Tween(TweenId id) : id(id) {}

    Tween& Ease(Easing easing);
    /// Waits before the first pass; the start value is read when the wait is over.
    Tween& Delay(Seconds span);
    /// Waits before every pass after the first.
    Tween& LoopDelay(Seconds span);
    /// `passes` in all, -1 for no end.
    Tween& Loops(int passes, LoopMode mode = LoopMode::Restart);
    /// Runs when the last pass ends; never when the tween is cancelled or its owner or target has gone.
    Tween& Then(Callback done);
    /// Runs at the end of every pass, the last included.
    Tween& OnLoop(Callback passed);

    void Pause();
    void Resume();
    /// Stops it where it is, without its `Then`.
    void Cancel();
    bool IsRunning() const;
    TweenId Id() const { return id; }
    explicit operator bool() const { return IsRunning(); }

private:
    TweenId id = 0;
};

}  // namespace qv
