/*
 * Runs one background thread around an asio `io_context` and puts TCP probes and web sockets on
 * it. A probe object posts its start and stop to that thread, where a `ProbeAttempt` resolves,
 * connects and watches the time limit; the owner only polls the outcome through an atomic state.
 * The probe and the network share the `IoThread`, so the thread goes on while a probe still holds
 * it, even after the network object is gone.
 */
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>

#include <atomic>

#include "engine/core/Log.h"
#include "platform/IoThread.h"

namespace qv {

namespace asio = boost::asio;
using asio::ip::tcp;

// The work guard keeps `run` from returning while nothing is queued; without it the thread could
// end before the first probe is posted.
IoThread::IoThread() : work(asio::make_work_guard(io)), thread([this] { io.run(); }) {}

IoThread::~IoThread() {
    work.reset();
    // `stop` makes `run` return without waiting for pending operations. Dropping the guard alone
    // would let the thread go on until the last of them had ended.
    io.stop();
    // The last holder may let go from a callback on this very thread.
    if (thread.get_id() == std::this_thread::get_id()) {
        thread.detach();
    } else {
        thread.join();
    }
}

namespace {

// The part of a probe that lives on the io thread. The timer, resolver and connect handlers each
// hold a shared pointer to it, so it outlasts the probe object for as long as one of them is
// outstanding. It must therefore be owned by a `shared_ptr` before `Start` is called.
class ProbeAttempt : public std::enable_shared_from_this<ProbeAttempt> {
public:
    explicit ProbeAttempt(asio::io_context& io) : resolver(io), socket(io), timer(io) {}

    void Start(const std::string& host, std::uint16_t port, std::chrono::milliseconds limit) {
        timer.expires_after(limit);
        timer.async_wait([self = shared_from_this()](const boost::system::error_code& error) {
            // A cancelled wait also calls back, but with an error; only a real expiry may fail the
            // probe.
            if (!error) self->Settle(TcpProbe::State::Failed, "no connection within the time limit");
        });
        resolver.async_resolve(host, std::to_string(port),
                               [self = shared_from_this()](const boost::system::error_code& error,
                                                           const tcp::resolver::results_type& addresses) {
                                   if (error) return self->Settle(TcpProbe::State::Failed, error.message());
                                   self->Connect(addresses);
                               });
    }

    void Stop() {
        Settle(TcpProbe::State::Failed, "stopped");
        // After a successful connection `Settle` returns at once, so the open socket has to be
        // closed here.
        boost::system::error_code ignored;
        socket.close(ignored);
    }

    // Written on the io thread and read by the probe's owner. Being atomic, its store also makes
    // the earlier write of `failure` visible to a reader that sees Failed.
    std::atomic<TcpProbe::State> state{TcpProbe::State::Pending};
    std::string failure;

private:
    void Connect(const tcp::resolver::results_type& addresses) {
        asio::async_connect(socket, addresses,
                            [self = shared_from_this()](const boost::system::error_code& error, const tcp::endpoint&) {
                                if (error) return self->Settle(TcpProbe::State::Failed, error.message());
                                self->Settle(TcpProbe::State::Connected, "");
                            });
    }

    // The time limit, both network steps and `Stop` all end here, and the first to arrive decides.
    // If the limit passes during connecting, closing the socket makes the connect handler come
    // back with an error, which the Pending check then drops.
    void Settle(TcpProbe::State result, std::string why) {
        if (state != TcpProbe::State::Pending) return;
        failure = std::move(why);
        state = result;
        timer.cancel();
        resolver.cancel();
        if (result == TcpProbe::State::Failed) {
            boost::system::error_code ignored;
            socket.close(ignored);
        }
    }

    tcp::resolver resolver;
    tcp::socket socket;
    asio::steady_timer timer;
};

class AsioTcpProbe final : public TcpProbe {
public:
    AsioTcpProbe(std::shared_ptr<IoThread> io, std::string host, std::uint16_t port, std::chrono::milliseconds limit)
        : io(std::move(io)), attempt(std::make_shared<ProbeAttempt>(this->io->Context())) {
        // Posted, so that `Start` and the handlers run one after another on the io thread and need
        // no lock.
        asio::post(this->io->Context(),
                   [attempt = attempt, host = std::move(host), port, limit] { attempt->Start(host, port, limit); });
    }
    // Does not wait for the io thread: the posted handler has its own share of the attempt, so a
    // handler still running there keeps a valid object.
    ~AsioTcpProbe() override {
        asio::post(io->Context(), [attempt = attempt] { attempt->Stop(); });
    }

    State GetState() const override { return attempt->state; }
    // `failure` is written before `state` leaves Pending and never after.
    std::string Failure() const override { return GetState() == State::Failed ? attempt->failure : std::string(); }

private:
    std::shared_ptr<IoThread> io;
    std::shared_ptr<ProbeAttempt> attempt;
};

class SocketNetwork final : public Network {
public:
    std::unique_ptr<WebSocket> MakeWebSocket(std::string url, WebSocket::Handlers handlers) override {
        return MakeBeastWebSocket(io, std::move(url), std::move(handlers));
    }
    std::unique_ptr<TcpProbe> ProbeTcp(std::string host, std::uint16_t port, std::chrono::milliseconds limit) override {
        return std::make_unique<AsioTcpProbe>(io, std::move(host), port, limit);
    }

private:
    std::shared_ptr<IoThread> io = std::make_shared<IoThread>();
};

}  // namespace

std::unique_ptr<Network> MakeSocketNetwork() {
    return std::make_unique<SocketNetwork>();
}

}  // namespace qv
