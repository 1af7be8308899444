#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <mutex>
#include <optional>

#include "engine/core/Guarded.h"
#include "platform/IoThread.h"

namespace qv {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

// Applied to the TCP connect and again to the handshake, so the two together may take up to 20
// seconds after the name lookup.
constexpr std::chrono::seconds ConnectLimit{10};
// Pings go out after half of it without traffic.
constexpr std::chrono::seconds IdleLimit{30};

struct Address {
    std::string host, port, target;
};

/// Reads "ws://host[:port][/target]"; IPv6 hosts come in brackets.
std::optional<Address> ParseAddress(std::string_view url) {
    if (!url.starts_with("ws://")) return std::nullopt;
    url.remove_prefix(5);
    const std::size_t slash = url.find('/');
    // Without a slash, `slash` is npos and the authority is the whole rest; the target then
    // becomes "/".
    std::string_view authority = url.substr(0, slash);
    Address address{.port = "80", .target = slash == std::string_view::npos ? "/" : std::string(url.substr(slash))};
    std::size_t colon = authority.rfind(':');
    if (authority.starts_with('[')) {
        const std::size_t close = authority.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        address.host = authority.substr(1, close - 1);
        // Only a colon right after the bracket starts a port, since the host has colons of its
        // own. For "[::1]:9000", `close` is 4, the host "::1", `colon` 5 and the port "9000"; for
        // "[::1]" the port stays "80".
        colon = close + 1 < authority.size() && authority[close + 1] == ':' ? close + 1 : std::string_view::npos;
    } else {
        address.host = authority.substr(0, colon);
    }
    if (colon != std::string_view::npos) address.port = authority.substr(colon + 1);
    // A colon with nothing after it leaves an empty port, which is refused rather than read as 80.
    if (address.host.empty() || address.port.empty() ||
        address.port.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    return address;
}

/// The connection's life on the network thread. Every step runs there, so its fields need no lock; only the
/// handlers do, because the owner drops them from the main thread.
class Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(asio::io_context& io, std::string url, WebSocket::Handlers handlers)
        : url(std::move(url)), resolver(io), socket(io), handlers(std::move(handlers)) {}

    void Connect() {
        // A connection is used once: after a failure or a close the phase never returns to Idle,
        // so a further call does nothing.
        if (phase != Phase::Idle) return;
        phase = Phase::Connecting;
        address = ParseAddress(url);
        if (!address) return Fail("not a ws:// address: " + url);
        resolver.async_resolve(address->host, address->port,
                               [self = shared_from_this()](error_code error, tcp::resolver::results_type found) {
                                   if (error) return self->Fail(error);
                                   if (self->closeAsked) return self->Finish();
                                   self->OnResolved(found);
                               });
    }

    void Send(std::string text) {
        // Text sent before the handshake is done, or after closing began, is dropped without an
        // error; the owner has to wait for `onOpen`.
        if (phase != Phase::Open) return;
        outbox.push_back(std::move(text));
        // A size of 1 means that no write was under way. Otherwise the running write goes on to
        // this text when it ends, as a Beast stream allows only one write at a time.
        if (outbox.size() == 1) Write();
    }

    /// A step of the connecting that finished before this was asked for checks `closeAsked` and goes no further.
    void Close() {
        closeAsked = true;
        switch (phase) {
            // Never connected, so no handler is told; a later `Connect` finds the phase Closed and
            // does nothing.
            case Phase::Idle: phase = Phase::Closed; break;
            case Phase::Connecting: {
                resolver.cancel();
                error_code ignored;
                // Closing the TCP socket makes a pending connect or handshake end with an error,
                // and that step's handler then leads to `Finish`.
                beast::get_lowest_layer(socket).socket().close(ignored);
                break;
            }
            case Phase::Open:
                phase = Phase::Closing;
                // Success needs nothing here: the read that is still pending ends as well, and its
                // handler leads to `Finish`.
                socket.async_close(websocket::close_code::normal, [self = shared_from_this()](error_code error) {
                    if (error) self->Fail(error);
                });
                break;
            case Phase::Closing:
            case Phase::Closed: break;
        }
    }

    /// No handler runs once this returns.
    void Forget() {
        // `Fire` holds this lock while a handler runs, so a call from another thread waits here
        // until that handler has returned.
        const std::lock_guard lock(handlersMutex);
        handlers = {};
    }

private:
    // The phase only moves forward, sometimes skipping values, and Closed is final.
    enum class Phase { Idle, Connecting, Open, Closing, Closed };

    void OnResolved(const tcp::resolver::results_type& found) {
        beast::get_lowest_layer(socket).expires_after(ConnectLimit);
        beast::get_lowest_layer(socket).async_connect(
            found, [self = shared_from_this()](error_code error, const tcp::endpoint&) {
                if (error) return self->Fail(error);
                if (self->closeAsked) return self->Finish();
                self->OnConnected();
            });
    }

    void OnConnected() {
        // The websocket stream keeps its own time limits from here on; the TCP stream's timer must
        // be off, or it would cut the open connection.
        beast::get_lowest_layer(socket).expires_never();
        websocket::stream_base::timeout limits = websocket::stream_base::timeout::suggested(beast::role_type::client);
        limits.handshake_timeout = ConnectLimit;
        // A connection lost without a word (a dropped network) must still end in a close.
        limits.idle_timeout = IdleLimit;
        // The answer to a ping counts as traffic, so a quiet but living peer is kept while a
        // vanished one runs into the idle limit.
        limits.keep_alive_pings = true;
        socket.set_option(limits);
        socket.async_handshake(address->host + ":" + address->port, address->target,
                               [self = shared_from_this()](error_code error) {
                                   if (error) return self->Fail(error);
                                   if (self->closeAsked) return self->Finish();
                                   self->OnOpen();
                               });
    }

    void OnOpen() {
        phase = Phase::Open;
        socket.text(true);
        Fire([](WebSocket::Handlers& h) { Invoke(h.onOpen); });
        Read();
    }

    void Read() {
        socket.async_read(buffer, [self = shared_from_this()](error_code error, std::size_t) {
            if (error == websocket::error::closed) return self->Finish();
            if (error) return self->Fail(error);
            std::string text = beast::buffers_to_string(self->buffer.data());
            // The buffer would otherwise keep this message and put the next one behind it.
            self->buffer.consume(self->buffer.size());
            self->Fire([&](WebSocket::Handlers& h) { Invoke(h.onMessage, std::move(text)); });
            // The next read starts only after the handler has returned, so messages arrive one by
            // one and in order.
            self->Read();
        });
    }

    void Write() {
        // The write uses the string's own memory, so the text stays at the front until the write
        // has ended. Appending to a deque does not move its elements.
        socket.async_write(asio::buffer(outbox.front()), [self = shared_from_this()](error_code error, std::size_t) {
            if (error) return self->Fail(error);
            self->outbox.pop_front();
            if (!self->outbox.empty()) self->Write();
        });
    }

    void Fail(error_code error) {
        // Stopping on request aborts what was under way; that is no error.
        if (closeAsked && (error == asio::error::operation_aborted || error == asio::error::bad_descriptor)) {
            return Finish();
        }
        Fail(error.message());
    }

    void Fail(const std::string& message) {
        // A broken connection can fail both the pending read and the pending write; only the first
        // is reported.
        if (phase == Phase::Closed) return;
        Fire([&](WebSocket::Handlers& h) { Invoke(h.onError, message); });
        Finish();
    }

    void Finish() {
        if (phase == Phase::Closed) return;
        // Set before the socket is closed and `onClose` runs, so that steps aborted by this report
        // nothing more.
        phase = Phase::Closed;
        outbox.clear();
        error_code ignored;
        resolver.cancel();
        beast::get_lowest_layer(socket).socket().close(ignored);
        Fire([](WebSocket::Handlers& h) { Invoke(h.onClose); });
    }

    /// Calls a copy, so that a handler that drops the handlers does not destroy itself while it runs.
    template <class Call>
    void Fire(Call&& call) {
        const std::lock_guard lock(handlersMutex);
        WebSocket::Handlers current = handlers;
        Guarded("A WebSocket handler", [&] { call(current); });
    }

    std::string url;
    std::optional<Address> address;
    tcp::resolver resolver;
    websocket::stream<beast::tcp_stream> socket;
    beast::flat_buffer buffer;
    std::deque<std::string> outbox;
    Phase phase = Phase::Idle;
    bool closeAsked = false;
    // Recursive: a handler may destroy its own connection.
    std::recursive_mutex handlersMutex;
    WebSocket::Handlers handlers;
};

class BeastWebSocket final : public WebSocket {
public:
    // The connection is built from the member `io`, as the parameter has been moved from by then.
    // `io` must therefore stay declared before `connection`.
    BeastWebSocket(std::shared_ptr<IoThread> io, std::string url, Handlers handlers)
        : io(std::move(io)),
          connection(std::make_shared<Connection>(this->io->Context(), std::move(url), std::move(handlers))) {}
    ~BeastWebSocket() override {
        // Handlers go first, so the close that follows is silent. The posted call keeps the
        // connection alive until it has run.
        connection->Forget();
        Close();
    }

    void Connect() override {
        asio::post(io->Context(), [connection = connection] { connection->Connect(); });
    }
    void Send(std::string text) override {
        asio::post(io->Context(),
                   [connection = connection, text = std::move(text)]() mutable { connection->Send(std::move(text)); });
    }
    void Close() override {
        asio::post(io->Context(), [connection = connection] { connection->Close(); });
    }

private:
    std::shared_ptr<IoThread> io;
    std::shared_ptr<Connection> connection;
};

}  // namespace

// Nothing touches the network until `Connect` is called.
std::unique_ptr<WebSocket> MakeBeastWebSocket(std::shared_ptr<IoThread> io, std::string url,
                                              WebSocket::Handlers handlers) {
    return std::make_unique<BeastWebSocket>(std::move(io), std::move(url), std::move(handlers));
}

}  // namespace qv
