#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Clock.h"

namespace qv {

/// A timed routine: a coroutine that the engine resumes once a frame. It waits with `co_await Wait(0.5s)`,
/// `co_await NextFrame()` or `co_await Until(condition)`. Start it with `StartRoutine(owner, ...)`: it ends with its
/// owner, and a member coroutine may use `this` freely.
class Routine {
public:
    struct promise_type {
        float waitSeconds = 0;
        std::function<bool()> until;
        std::exception_ptr failure;

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { failure = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle(handle) {}
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    bool Done() const { return !handle || handle.done(); }
    /// Runs to the next wait when the present one is over; `seconds` is the frame's time.
    void Step(float seconds);

private:
    void Reset() {
        if (handle) handle.destroy();
        handle = {};
    }

    Handle handle;
};

/// Waits for a span of frame time; what a frame overshoots counts toward the next wait.
struct Wait {
    float seconds;
    explicit Wait(Seconds span) : seconds(span.count()) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().waitSeconds += seconds; }
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle routine) const noexcept { routine.promise().waitSeconds = 0; }
    void await_resume() const noexcept {}
};

/// Checks `condition` once a frame, resuming in the first frame where it holds.
struct Until {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle routine) { routine.promise().until = std::move(condition); }
    void await_resume() const noexcept {}
};

}  // namespace qv
