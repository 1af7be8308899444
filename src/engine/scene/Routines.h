#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

namespace qv {

using RoutineId = std::uint64_t;

/// The running routines, each with the object whose life bounds it.
class Routines {
public:
    /// Runs `routine` up to its first wait now, then once a frame, from the next pass on, until it ends or `owner` is
    /// gone. A failing routine is logged and dropped.
    RoutineId Start(const Object& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Object& owner);
    bool IsRunning(RoutineId id) const;
    void Advance(float seconds);
    void Clear() { running.clear(); }

private:
    struct Running {
        RoutineId id;
        Ref<const Object> owner;
        const Object* ownerAddress;
        Routine routine;
        /// The pass after which it was started: it first moves in the next one.
        long startedAfter;
    };

    std::vector<Running> running;
    RoutineId lastId = 0;
    long passes = 0;
};

/// Starts a routine on the current engine.
RoutineId StartRoutine(const Object& owner, Routine routine);

}  // namespace qv
