/*
 * Deals the indices below `count` out to SDL threads in interleaved shares and blocks the caller
 * until every share is done.
 */
#include "engine/render/Workers.h"

#include <SDL.h>

#include <vector>

namespace qv {
namespace {

struct Share {
    const std::function<void(std::size_t)>* work;
    std::size_t first, count, step;
};

int RunShare(void* data) {
    const auto* share = static_cast<const Share*>(data);
    // With a count of 10 and a step of 3, the shares take 0 3 6 9, then 1 4 7, then 2 5 8.
    for (std::size_t i = share->first; i < share->count; i += share->step) (*share->work)(i);
    return 0;
}

}  // namespace

void RunOnWorkers(std::size_t count, const std::function<void(std::size_t)>& work, int threads) {
    const std::size_t step = std::max<std::size_t>(1, std::min<std::size_t>(std::size_t(std::max(threads, 1)), count));
    std::vector<Share> shares;
    // All shares are stored before any thread starts, as growing the vector would move those the
    // threads point to.
    for (std::size_t first = 0; first < step; ++first) shares.push_back({&work, first, count, step});
    std::vector<SDL_Thread*> started;
    for (Share& share : shares) {
        SDL_Thread* thread = SDL_CreateThread(RunShare, "worker", &share);
        // Without a thread the share is done here.
        if (thread) {
            started.push_back(thread);
        } else {
            RunShare(&share);
        }
    }
    for (SDL_Thread* thread : started) SDL_WaitThread(thread, nullptr);
}

}  // namespace qv
