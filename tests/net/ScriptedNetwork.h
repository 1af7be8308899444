#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/Network.h"

namespace qv::testing {

/// What the next WebSocket made does in place of speaking to the server honestly.
enum class SocketFault {
    none,
    /// Fails before it opens.
    refuse,
    /// Opens and never answers.
    silent,
    /// Speaks to the server, with frames of rubbish before each real one.
    garbage,
    /// Opens and answers the login with a server error.
    refuseLogin,
};

/// The machine's network with the faults above laid over its WebSockets; probes go through unchanged.
class ScriptedNetwork : public Network {
public:
    ScriptedNetwork(std::unique_ptr<Network> real, const SocketFault* fault) : real(std::move(real)), fault(fault) {}

    std::unique_ptr<WebSocket> MakeWebSocket(std::string url, WebSocket::Handlers handlers) override;
    std::unique_ptr<TcpProbe> ProbeTcp(std::string host, std::uint16_t port, std::chrono::milliseconds limit) override {
        return real->ProbeTcp(std::move(host), port, limit);
    }

    /// The rubbish sent before each frame in the garbage mode.
    static const std::vector<std::string>& Garbage();

private:
    std::unique_ptr<Network> real;
    const SocketFault* fault;
};

}  // namespace qv::testing
