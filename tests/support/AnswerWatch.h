#pragma once

#include <atomic>
#include <memory>

#include "platform/Http.h"
#include "platform/Network.h"
#include "tests/support/AnswerMutator.h"

namespace qv {

/// Counts the server's answers that are on their way: HTTP transfers whose handler has not run, WebSocket
/// connections still being made, and frames sent on a socket that no received frame has followed yet. It wraps the
/// game's own HTTP and network so that they go on working unchanged. Safe on any thread.
class AnswerWatch {
public:
    /// True while any answer is awaited.
    bool Waiting() const;
    /// Stops awaiting what the open sockets have sent: frames that the server leaves unanswered must not hold time
    /// still for ever.
    void ForgiveSockets();
    /// Passes the answers through `mutator` before the game sees them, from the next `Watch` on.
    void Damage(std::shared_ptr<AnswerMutator> with) { mutator = std::move(with); }

    AnswerWatch();
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch&) = delete;
    AnswerWatch& operator=(const AnswerWatch&) = delete;

    std::unique_ptr<Http> Watch(std::unique_ptr<Http> inner);
    std::unique_ptr<Network> Watch(std::unique_ptr<Network> inner);

private:
    class WatchedHttp;
    class WatchedNetwork;
    class WatchedSocket;
    class WatchedProbe;
    struct Shares;
    struct Probes;

    // Shared with the wrappers, which may outlive a watch that a test drops first.
    std::shared_ptr<std::atomic<int>> count = std::make_shared<std::atomic<int>>(0);
    std::shared_ptr<Probes> probes;
    std::shared_ptr<Shares> shares;
    std::shared_ptr<AnswerMutator> mutator;
};

}  // namespace qv
