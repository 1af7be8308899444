/*
 * Tests WebSocket connections, TCP probes and UDP sockets against peers on the loopback interface.
 * An EventLog supplies the handlers of a connection, gathers their calls from another thread under
 * a mutex, and lets the test wait for one event or for the end. The tests then compare the whole
 * list, so a missing, extra or misplaced event fails. Connecting and probing must return at once,
 * which is checked by the clock, and their results are waited for with limits.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/Network.h"
#include "platform/UdpSocket.h"
#include "tests/platform/LoopbackServer.h"
#include "tests/platform/PollUntil.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

/// What a connection reported, in order, as "open", "message <text>", "error" and "close".
class EventLog {
public:
    // The handlers keep a pointer to this log, so it must outlive the connection made with them.
    WebSocket::Handlers Handlers() {
        return {
            .onOpen = [this] { Add("open"); },
            .onMessage = [this](std::string text) { Add("message " + text); },
            .onError = [this](std::string) { Add("error"); },
            .onClose = [this] { Add("close"); },
        };
    }

    /// Waits until "close" has come, and a little more to catch anything that wrongly follows it.
    std::vector<std::string> UntilClosed() {
        std::unique_lock lock(mutex);
        changed.wait_for(lock, 5s, [&] { return std::find(events.begin(), events.end(), "close") != events.end(); });
        // Released before the pause because Add needs the mutex to record late events, and because
        // Events locks it again, which this thread must not do twice.
        lock.unlock();
        std::this_thread::sleep_for(30ms);
        return Events();
    }
    // Returns at once for an event that came earlier, as the log keeps everything, and false when
    // 5 s pass without it.
    bool WaitFor(const std::string& event) {
        std::unique_lock lock(mutex);
        return changed.wait_for(lock, 5s,
                                [&] { return std::find(events.begin(), events.end(), event) != events.end(); });
    }
    std::vector<std::string> Events() {
        const std::lock_guard lock(mutex);
        return events;
    }
    // Starts as true, so it means something only after an event has come. One event on the thread
    // that made the log turns it to false for good.
    bool OnNetworkThread() const { return offMain; }

private:
    void Add(std::string event) {
        const std::lock_guard lock(mutex);
        if (std::this_thread::get_id() == mainThread) offMain = false;
        events.push_back(std::move(event));
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::vector<std::string> events;
    std::thread::id mainThread = std::this_thread::get_id();
    bool offMain = true;
};

using Events = std::vector<std::string>;

/// A listening socket that never accepts, with its backlog filled, so that a further connection attempt hangs.
class FullListener {
public:
    FullListener() {
        sockaddr_in address = Loopback(0);
        bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Even a backlog of 0 leaves room for a connection on Linux, which the clients below take
        // up without being accepted.
        listen(listener, 0);
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
        for (int& client : clients) {
            // Non-blocking, as an attempt that finds the queue full would hang this constructor
            // too.
            client = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
            const sockaddr_in target = Loopback(port);
            connect(client, reinterpret_cast<const sockaddr*>(&target), sizeof target);
        }
        // Gives the kernel time to finish the handshakes, so the queue is full before a probe
        // starts.
        std::this_thread::sleep_for(20ms);
    }
    ~FullListener() {
        for (const int client : clients) close(client);
        close(listener);
    }
    std::uint16_t Port() const { return port; }

    static sockaddr_in Loopback(std::uint16_t port) {
        return {.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    }

private:
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    int clients[3] = {};
    std::uint16_t port = 0;
};

class SocketTest : public testing::Test {
protected:
    LoopbackServer server;
    std::unique_ptr<Network> network = MakeSocketNetwork();
    EventLog log;
};

TEST_F(SocketTest, WebSocketExchangesTextAndClosesOnRequest) {
    const auto started = std::chrono::steady_clock::now();
    auto socket = network->MakeWebSocket(server.Url("ws", "/ws"), log.Handlers());
    // Had it been kept for later, its echo would appear in the list of events below.
    socket->Send("before open is dropped");
    socket->Connect();
    EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms) << "connecting must not wait";
    ASSERT_TRUE(log.WaitFor("open"));
    socket->Send(R"({"n":"my_profile","d":{}})");
    socket->Send("Gökhan ₺");
    // The echoes come back in order, so the last one implies that the first is there.
    ASSERT_TRUE(log.WaitFor("message Gökhan ₺"));
    socket->Close();
    EXPECT_EQ(log.UntilClosed(), (Events{"open", R"(message {"n":"my_profile","d":{}})", "message Gökhan ₺", "close"}));
    EXPECT_TRUE(log.OnNetworkThread());
    socket->Send("after close is dropped");
}

TEST_F(SocketTest, WebSocketReportsTheServersCloseAfterItsLastFrames) {
    auto socket = network->MakeWebSocket(server.Url("ws", "/ws"), log.Handlers());
    socket->Connect();
    ASSERT_TRUE(log.WaitFor("open"));
    socket->Send("burst");
    // All three frames have to be handed over before the close, though the server sends them back
    // to back.
    EXPECT_EQ(log.UntilClosed(), (Events{"open", "message one", "message two", "message three", "close"}));
}

TEST_F(SocketTest, WebSocketFailuresEndInErrorThenClose) {
    std::string refused;
    {
        const LoopbackServer gone;
        refused = gone.Url("ws", "/ws");
    }
    // The addresses fail in different ways: a refused port, a scheme that is not a WebSocket one,
    // TLS against a plain server, no host, and a port that is not a number. Each is reported
    // through the handlers and not by an exception.
    for (const std::string& url : {refused, server.Url("http", "/ws"), server.Url("ws", "/hello").replace(0, 2, "wss"),
                                   std::string("ws://"), std::string("ws://127.0.0.1:notaport/")}) {
        SCOPED_TRACE(url);
        EventLog failing;
        auto socket = network->MakeWebSocket(url, failing.Handlers());
        socket->Connect();
        EXPECT_EQ(failing.UntilClosed(), (Events{"error", "close"}));
    }
    // A server that cuts the connection without a closing handshake.
    EventLog cut;
    auto socket = network->MakeWebSocket(server.Url("ws", "/ws"), cut.Handlers());
    socket->Connect();
    ASSERT_TRUE(cut.WaitFor("open"));
    socket->Send("drop");
    EXPECT_EQ(cut.UntilClosed(), (Events{"open", "error", "close"}));
}

TEST_F(SocketTest, WebSocketIsSilentOnceDestroyedAndBeforeConnecting) {
    auto idle = network->MakeWebSocket(server.Url("ws", "/ws"), log.Handlers());
    // Closing before Connect reports nothing; the shared log is checked to be empty further down.
    idle->Close();
    idle.reset();

    EventLog destroyed;
    auto socket = network->MakeWebSocket(server.Url("ws", "/ws"), destroyed.Handlers());
    socket->Connect();
    ASSERT_TRUE(destroyed.WaitFor("open"));
    // Destroying an open connection, unlike Close, gives no "close" event.
    socket.reset();
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(destroyed.Events(), (Events{"open"}));
    EXPECT_EQ(log.Events(), Events{});

    // A close asked at any step of the connecting ends it; it opens only when it had opened before.
    for (const auto pause : {0us, 100us, 200us, 400us, 800us, 1600us, 3200us}) {
        SCOPED_TRACE(pause.count());
        EventLog stopped;
        auto attempt = network->MakeWebSocket(server.Url("ws", "/ws"), stopped.Handlers());
        attempt->Connect();
        // The pauses double from 100 to 3200 µs so that Close can fall into different steps of
        // connecting; an "error" is not accepted after any of them.
        std::this_thread::sleep_for(pause);
        attempt->Close();
        const Events events = stopped.UntilClosed();
        EXPECT_TRUE(events == Events{"close"} || events == (Events{"open", "close"})) << testing::PrintToString(events);
    }
}

TEST_F(SocketTest, TcpProbeTellsReachableFromUnreachable) {
    const FullListener full;
    std::uint16_t refusedPort = 0;
    {
        const LoopbackServer gone;
        refusedPort = gone.Port();
    }
    // "localhost" may resolve to the IPv6 loopback first, where this server does not listen, so a
    // probe may have to go on to the next address. The name that cannot be resolved gets a port
    // that works, so the lookup alone makes it fail.
    const struct {
        std::string host;
        std::uint16_t port;
        TcpProbe::State expected;
    } cases[] = {
        {"127.0.0.1", server.Port(), TcpProbe::State::Connected},
        {"localhost", server.Port(), TcpProbe::State::Connected},
        {"127.0.0.1", refusedPort, TcpProbe::State::Failed},
        {"name.that.does.not.exist.invalid", server.Port(), TcpProbe::State::Failed},
        // Its backlog is full, so only the time limit ends the attempt.
        {"127.0.0.1", full.Port(), TcpProbe::State::Failed},
    };
    for (const auto& [host, port, expected] : cases) {
        SCOPED_TRACE(host);
        const auto started = std::chrono::steady_clock::now();
        auto probe = network->ProbeTcp(host, port, 300ms);
        EXPECT_LT(std::chrono::steady_clock::now() - started, 200ms) << "probing must not wait";
        ASSERT_TRUE(PollUntil([] {}, [&] { return probe->GetState() != TcpProbe::State::Pending; }, 3s));
        EXPECT_EQ(probe->GetState(), expected) << probe->Failure();
        EXPECT_EQ(probe->Failure().empty(), expected == TcpProbe::State::Connected);
        if (port == full.Port()) {
            // Shows that the time limit ended the attempt, and not an earlier refusal.
            EXPECT_GE(std::chrono::steady_clock::now() - started, 300ms);
        }
    }
}

TEST(UdpSocketTest, ExchangesDatagramsWithItsPeerWithoutBlocking) {
    const int peer = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    ASSERT_EQ(bind(peer, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t size = sizeof address;
    getsockname(peer, reinterpret_cast<sockaddr*>(&address), &size);

    auto udp = UdpSocket::Open("127.0.0.1", ntohs(address.sin_port));
    ASSERT_TRUE(udp);
    EXPECT_FALSE(udp->Receive()) << "nothing waits yet, and it must not block";
    EXPECT_FALSE(udp->WaitReadable(10ms));
    ASSERT_TRUE(udp->Send(R"({"n":"ping","d":{}})"));

    char buffer[256];
    sockaddr_in from{};
    // Must hold the size of the buffer beforehand; recvfrom replaces it with the length of the
    // sender's address, which sendto then uses.
    socklen_t fromSize = sizeof from;
    const ssize_t got = recvfrom(peer, buffer, sizeof buffer, 0, reinterpret_cast<sockaddr*>(&from), &fromSize);
    ASSERT_GT(got, 0);
    EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(got)), R"({"n":"ping","d":{}})");
    EXPECT_EQ(ntohs(from.sin_port), udp->LocalPort());
    sendto(peer, "pong", 4, 0, reinterpret_cast<sockaddr*>(&from), fromSize);
    ASSERT_TRUE(udp->WaitReadable(1s));
    EXPECT_EQ(udp->Receive(), "pong");
    // One Receive takes one datagram, so the queue is empty again.
    EXPECT_FALSE(udp->Receive());
    close(peer);

    EXPECT_FALSE(UdpSocket::Open("localhost", 7070)) << "names are not looked up";
    EXPECT_FALSE(UdpSocket::Open("300.1.1.1", 7070));
}

}  // namespace
}  // namespace qv
