#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"

namespace qv {

/// One client connection to a WebSocket server. Its events come on a network thread, never the main one, in the
/// order they happened: `onOpen`, then messages, then `onClose` once; `onError`, when something failed, just before
/// `onClose`. None comes after the object is destroyed, and none before `Connect`.
class WebSocket {
public:
    struct Handlers {
        Callback onOpen;
        std::function<void(std::string text)> onMessage;
        std::function<void(std::string message)> onError;
        Callback onClose;
    };

    virtual ~WebSocket() = default;

    /// Starts connecting (name look-up included) and returns at once. A second call does nothing.
    virtual void Connect() = 0;
    /// Queues one text frame; dropped unless the connection is open.
    virtual void Send(std::string text) = 0;
    /// Closes the connection or stops the attempt; `onClose` follows, without `onError`.
    virtual void Close() = 0;
};

/// A TCP connection attempt, to learn whether a server can be reached. Destroying it closes the connection.
class TcpProbe {
public:
    enum class State { Pending, Connected, Failed };

    virtual ~TcpProbe() = default;

    /// Safe on any thread.
    virtual State GetState() const = 0;
    /// Why it failed, once `GetState` says so.
    virtual std::string Failure() const = 0;
};

/// Makes the connections above; nothing it makes blocks the caller.
class Network {
public:
    static constexpr std::chrono::milliseconds ProbeLimit{4000};

    virtual ~Network() = default;

    /// A connection to `url` ("ws://host:port/path") that reports to `handlers` once it is asked to connect.
    virtual std::unique_ptr<WebSocket> MakeWebSocket(std::string url, WebSocket::Handlers handlers) = 0;
    /// Starts connecting to `host` at `port`; the attempt fails when it has not succeeded within `limit`.
    virtual std::unique_ptr<TcpProbe> ProbeTcp(std::string host, std::uint16_t port,
                                               std::chrono::milliseconds limit = ProbeLimit) = 0;
};

/// `Network` on one background thread shared by all its connections.
std::unique_ptr<Network> MakeSocketNetwork();

}  // namespace qv
