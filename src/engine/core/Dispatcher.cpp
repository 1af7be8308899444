#include "engine/core/Dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/Guarded.h"

namespace qv::Dispatcher {
namespace {

// Actions that keep posting further actions must not hold the frame for ever.
constexpr int MaxRoundsPerPass = 16;

std::mutex mutex;
std::vector<Callback> queue;

std::vector<Callback> TakeQueue() {
    const std::lock_guard lock(mutex);
    return std::exchange(queue, {});
}

}  // namespace

void Post(Callback action) {
    const std::lock_guard lock(mutex);
    queue.push_back(std::move(action));
}

void RunPending() {
    for (int round = 0; round < MaxRoundsPerPass; ++round) {
        const std::vector<Callback> actions = TakeQueue();
        if (actions.empty()) return;
        for (const Callback& action : actions) Guarded("A queued action", action);
    }
}

void Clear() {
    TakeQueue();
}

}  // namespace qv::Dispatcher
