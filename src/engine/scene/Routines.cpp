/*
 * Resumes coroutines as time passes and drops those that end, fail or lose their owner. Start runs
 * a routine to its first wait and lists it only if it goes on. Advance walks ids gathered
 * beforehand and holds each routine outside the list while it runs.
 */
#include "engine/scene/Routines.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"

namespace qv {

void Routine::Step(float seconds) {
    if (Done()) return;
    promise_type& promise = handle.promise();
    if (promise.until) {
        if (!promise.until()) return;
        promise.until = nullptr;
    } else {
        // May fall below zero, and the next Wait adds to it: 0.5 less a frame of 0.6 leaves -0.1,
        // so another wait of 0.5 takes 0.4.
        promise.waitSeconds -= seconds;
        if (promise.waitSeconds > 0) return;
    }
    handle.resume();
    // The promise caught the exception inside the coroutine; this passes it on to the caller of
    // Step.
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, {}));
}

namespace {

bool StepGuarded(Routine& routine, float seconds) {
    try {
        routine.Step(seconds);
        return !routine.Done();
    } catch (const std::exception& failure) {
        Log::Error("A routine failed: {}", failure.what());
        return false;
    }
}

}  // namespace

RoutineId Routines::Start(const Object& owner, Routine routine) {
    const RoutineId id = ++lastId;
    // Zero seconds suffice, as a fresh routine has no wait to finish. One that ends here is never
    // listed, so its id counts as not running.
    if (!StepGuarded(routine, 0)) return id;
    running.push_back({id, Ref<const Object>(owner), &owner, std::move(routine), passes});
    return id;
}

void Routines::Stop(RoutineId id) {
    std::erase_if(running, [&](const Running& r) { return r.id == id; });
}

void Routines::StopAll(const Object& owner) {
    std::erase_if(running, [&](const Running& r) { return r.ownerAddress == &owner; });
}

bool Routines::IsRunning(RoutineId id) const {
    return std::any_of(running.begin(), running.end(), [&](const Running& r) { return r.id == id && r.owner; });
}

// Routines started or stopped by a routine change the list under the loop; ids keep the walk sound.
void Routines::Advance(float seconds) {
    std::vector<RoutineId> ids;
    for (const Running& r : running)
        if (r.startedAfter < passes) ids.push_back(r.id);
    ++passes;
    for (RoutineId id : ids) {
        auto at = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.id == id; });
        if (at == running.end()) continue;
        if (!at->owner) {
            running.erase(at);
            continue;
        }
        // Moved out so that a routine that stops itself, or makes the list grow, is not destroyed
        // or moved in mid-run. Its entry stays, so Stop can still find it.
        Routine routine = std::move(at->routine);
        const bool goesOn = StepGuarded(routine, seconds);
        at = std::find_if(running.begin(), running.end(), [&](const Running& r) { return r.id == id; });
        // Stopped during its own step: the local routine is destroyed on leaving this turn of the
        // loop.
        if (at == running.end()) continue;
        if (goesOn && at->owner) {
            at->routine = std::move(routine);
        } else {
            running.erase(at);
        }
    }
}

RoutineId StartRoutine(const Object& owner, Routine routine) {
    return Engine::Current()->GetRoutines().Start(owner, std::move(routine));
}

}  // namespace qv
