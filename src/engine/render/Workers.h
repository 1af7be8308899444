#pragma once

#include <cstddef>
#include <functional>

namespace qv {

/// Runs `work(i)` for each `i` below `count`, spread over `threads` threads, and returns when all are done. The
/// threads are SDL's, so that what SDL keeps per thread goes with them.
void RunOnWorkers(std::size_t count, const std::function<void(std::size_t)>& work, int threads = 3);

}  // namespace qv
