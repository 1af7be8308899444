#pragma once

#include <chrono>
#include <thread>

namespace qv {

/// Runs `poll` every few milliseconds until `done` holds or `limit` passes, the way frames would; true when done.
template <class Poll, class Done>
bool PollUntil(Poll&& poll, Done&& done, std::chrono::milliseconds limit = std::chrono::seconds(5)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > end) return false;
        poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace qv
