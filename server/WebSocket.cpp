/*
 * Runs the WebSocket sessions and the hub's table of who is online. A session reads one frame, has
 * the game handle it, queues the reply and reads again. When a frame changes the connection's uid,
 * the hub records the session under the new one and has any earlier session of that player
 * replaced. The table holds weak references, so pending operations are what keep a session alive.
 */
#include <deque>

#include "server/Net.h"
#include "server/ServerLog.h"

namespace qv::server {

class WebSocketSession : public std::enable_shared_from_this<WebSocketSession> {
public:
    WebSocketSession(Hub& hub, tcp::socket socket) : hub(hub), ws(std::move(socket)) {}

    // By now the weak reference in the hub has expired, and Left removes such an entry.
    ~WebSocketSession() {
        if (!connection.uid.empty()) hub.Left(connection.uid, this);
    }

    void Start(http::request<http::string_body> request) {
        ws.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
        ws.read_message_max(hub.maxFrameBytes);
        ws.async_accept(request, [self = shared_from_this()](beast::error_code error) {
            if (!error) self->Read();
        });
    }

    /// Another login of the same player: this connection hears why and is closed.
    void Replace() {
        // With the uid cleared, the destructor does not report this session as leaving, since the
        // player is still online through the newer one.
        connection.uid.clear();
        // Set before Send, because the write handler closes the socket when it finds this flag and
        // an empty queue.
        closing = true;
        Send(Reply{"", "disconnect", "", "multiple_connections"}.Text());
    }

private:
    void Read() {
        ws.async_read(buffer, [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

    void OnRead(beast::error_code error) {
        // A frame over the limit, a broken connection or a close all end the session here.
        if (error) return;
        const std::string frame = beast::buffers_to_string(buffer.data());
        buffer.consume(buffer.size());
        // A replaced session drops what arrives late and does not read again.
        if (closing) return;
        // Handle may change the uid, so comparing it before and after shows a login or a switch of
        // player.
        const std::string before = connection.uid;
        const Reply reply = hub.game.Handle(connection, frame);
        if (connection.uid != before) {
            if (!before.empty()) hub.Left(before, this);
            hub.LoggedIn(connection.uid, shared_from_this());
        }
        Send(reply.Text());
        Read();
    }

    void Send(std::string text) {
        queue.push_back(std::move(text));
        // The front text stays queued until it is written, so a size of 1 means no write is
        // running. Two writes at once are not allowed on a WebSocket stream.
        if (queue.size() == 1) Write();
    }

    void Write() {
        ws.text(true);
        // The buffer points into the front string; push_back on a deque leaves it in place.
        ws.async_write(asio::buffer(queue.front()), [self = shared_from_this()](beast::error_code error, size_t) {
            if (error) return;
            self->queue.pop_front();
            if (!self->queue.empty()) return self->Write();
            if (self->closing) self->ws.async_close(websocket::close_code::policy_error, [self](beast::error_code) {});
        });
    }

    Hub& hub;
    websocket::stream<beast::tcp_stream> ws;
    beast::flat_buffer buffer;
    std::deque<std::string> queue;
    Connection connection;
    bool closing = false;
};

void Hub::LoggedIn(const std::string& uid, const std::shared_ptr<WebSocketSession>& session) {
    std::shared_ptr<WebSocketSession> previous;
    {
        // The lock covers the swap of the slot. Replace is called after it is released.
        const std::lock_guard lock(mutex);
        auto& slot = online[uid];
        previous = slot.lock();
        slot = session;
    }
    if (previous && previous != session) previous->Replace();
}

void Hub::Left(const std::string& uid, const WebSocketSession* session) {
    const std::lock_guard lock(mutex);
    const auto found = online.find(uid);
    if (found == online.end()) return;
    const auto held = found->second.lock();
    // A session that was replaced must not erase the entry of its successor, so a live entry goes
    // when it is the caller's own.
    if (!held || held.get() == session) online.erase(found);
}

bool Hub::Online(const std::string& uid) {
    const std::lock_guard lock(mutex);
    const auto found = online.find(uid);
    return found != online.end() && !found->second.expired();
}

void StartWebSocket(Hub& hub, tcp::socket socket, http::request<http::string_body> request) {
    std::make_shared<WebSocketSession>(hub, std::move(socket))->Start(std::move(request));
}

}  // namespace qv::server
