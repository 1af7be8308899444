#include "engine/core/Dispatcher.h"

#include <mutex>
#include <vector>

#include "engine/core/Guarded.h"

namespace qv::Dispatcher {
namespace {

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
    for (const Callback& action : TakeQueue()) Guarded("A queued action", action);
}

void Clear() {
    TakeQueue();
}

}  // namespace qv::Dispatcher
