/*
 * Supplies sockets that misbehave as the current SocketFault says. For `none` and `garbage` the
 * real network makes the socket, the latter with a wrapped message handler; for the rest a
 * FakeSocket plays the server's part without any connection, queueing its events for a worker
 * thread.
 */
#include "tests/net/ScriptedNetwork.h"

namespace qv::testing {
namespace {

// Raises its events on a thread of its own, in order, and none after it is gone, as a real client does.
class FakeSocket : public WebSocket {
public:
    FakeSocket(SocketFault fault, Handlers handlers) : fault(fault), handlers(std::move(handlers)) {
        worker = std::thread([this] { Run(); });
    }
    // Waits for an event in progress and drops those still queued. It must not run inside one of
    // the socket's own handlers, since the worker cannot join itself.
    ~FakeSocket() override {
        {
            const std::lock_guard lock(mutex);
            stopping = true;
        }
        wake.notify_all();
        worker.join();
    }

    // A refused socket raises an error and then a close, and never an open.
    void Connect() override {
        if (fault == SocketFault::refuse) {
            Queue([this] { handlers.onError("connection refused"); });
            Close();
            return;
        }
        Queue([this] { handlers.onOpen(); });
    }
    // Anything sent is dropped, apart from a login under `refuseLogin`, which is recognised by the
    // quoted word in its text.
    void Send(std::string text) override {
        if (fault == SocketFault::refuseLogin && text.find("\"login\"") != std::string::npos)
            Queue([this] { handlers.onMessage(R"({"r":"login","n":"","e":"server_error","d":"undefined"})"); });
    }
    void Close() override {
        // Keeps onClose to one call, however often Close() is called.
        if (closed) return;
        closed = true;
        Queue([this] { handlers.onClose(); });
    }

private:
    void Queue(std::function<void()> event) {
        {
            const std::lock_guard lock(mutex);
            events.push_back(std::move(event));
        }
        wake.notify_all();
    }
    void Run() {
        std::unique_lock lock(mutex);
        while (true) {
            wake.wait(lock, [this] { return stopping || !events.empty(); });
            if (stopping) return;
            auto event = std::move(events.front());
            events.pop_front();
            // The lock is released while the handler runs, because a handler may call Send() or
            // Close(), and their Queue() takes the same mutex.
            lock.unlock();
            event();
            lock.lock();
        }
    }

    SocketFault fault;
    Handlers handlers;
    bool closed = false;
    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> events;
    bool stopping = false;
    std::thread worker;
};

}  // namespace

const std::vector<std::string>& ScriptedNetwork::Garbage() {
    static const std::vector<std::string> garbage{
        "",
        "not json at all",
        "<html><body>502 Bad Gateway</body></html>",
        "[1,2,3]",
        R"({"r":5,"n":"x"})",
        R"({"r":"my_profile","e":"","d":{"coin":"lots"}})",
        R"({"r":"select_bar","e":"","d":"seven"})",
        R"({"r":"league_data","e":"","d":"undefined"})",
        std::string(2 << 20, '{'),
        "\xff\xfe\x00garbage",
    };
    return garbage;
}

std::unique_ptr<WebSocket> ScriptedNetwork::MakeWebSocket(std::string url, WebSocket::Handlers handlers) {
    switch (*fault) {
        case SocketFault::none: return real->MakeWebSocket(std::move(url), std::move(handlers));
        case SocketFault::garbage: {
            // The original handler is copied into the wrapper before it is replaced, as `handlers`
            // itself is moved away. With ten rubbish texts, one real frame becomes eleven calls,
            // the real one last.
            auto onMessage = handlers.onMessage;
            handlers.onMessage = [onMessage](std::string text) {
                for (const auto& rubbish : Garbage()) onMessage(rubbish);
                onMessage(std::move(text));
            };
            return real->MakeWebSocket(std::move(url), std::move(handlers));
        }
        default: return std::make_unique<FakeSocket>(*fault, std::move(handlers));
    }
}

}  // namespace qv::testing
