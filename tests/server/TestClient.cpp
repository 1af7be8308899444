/*
 * Talks to a server on the loopback address as a client would, in blocking calls. Each HTTP
 * request opens a connection of its own, while a WsClient keeps one WebSocket open for its
 * lifetime. Its reads all pass through Impl::Read, which adds a time limit and records how the
 * connection ended; Call sets aside the messages it was not waiting for, and Receive hands them
 * out first.
 */
#include "tests/server/TestClient.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <deque>
#include <stdexcept>

namespace qv::server::test {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// Percent-encodes byte by byte: a comma, 0x2C, becomes "%2C" and a space "%20". The unsigned type
// keeps isalnum and the table index valid for bytes above 127.
std::string Encode(const std::string& text) {
    static constexpr char Hex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += Hex[c >> 4];
            out += Hex[c & 15];
        }
    }
    return out;
}

// Throws when the connection or the exchange fails; a status such as 404 is returned as a normal
// result.
HttpResult Request(uint16_t port, http::verb verb, const std::string& target, const std::string& body) {
    asio::io_context io;
    beast::tcp_stream stream(io);
    stream.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request{verb, target, 11};
    request.set(http::field::host, fmt::format("127.0.0.1:{}", port));
    if (verb == http::verb::post) {
        request.set(http::field::content_type, "application/x-www-form-urlencoded");
        request.body() = body;
    }
    // Sets the content length from the body, so it has to follow the assignment of the body.
    request.prepare_payload();
    stream.expires_after(std::chrono::seconds(10));
    http::write(stream, request);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response);
    beast::error_code ignored;
    stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
    return {static_cast<int>(response.result_int()), response.body(), std::string(response[http::field::content_type])};
}

}  // namespace

uint16_t FreePort() {
    asio::io_context io;
    // Port 0 makes the system pick a free one; the acceptor closes on return, which frees it for
    // the server under test.
    tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    return acceptor.local_endpoint().port();
}

HttpResult HttpGet(uint16_t port, const std::string& target) {
    return Request(port, http::verb::get, target, "");
}

HttpResult HttpPost(uint16_t port, const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& form) {
    std::string body;
    for (const auto& [name, value] : form) body += (body.empty() ? "" : "&") + Encode(name) + "=" + Encode(value);
    return Request(port, http::verb::post, "/" + path, body);
}

HttpResult HttpPostRaw(uint16_t port, const std::string& path, const std::string& body) {
    return Request(port, http::verb::post, "/" + path, body);
}

struct WsClient::Impl {
    asio::io_context io;
    websocket::stream<beast::tcp_stream> ws{io};
    std::deque<Json> kept;
    bool closed = false;  // the server closed the connection
    bool broken = false;  // a read timed out, which leaves the stream unusable

    std::optional<Json> Read(std::chrono::milliseconds wait) {
        if (closed || broken) return std::nullopt;
        beast::flat_buffer buffer;
        // Stands for "no result yet": it is still there after the run only if the handler was
        // never called.
        beast::error_code result = asio::error::would_block;
        ws.async_read(buffer, [&](beast::error_code error, size_t) { result = error; });
        // A context that ran out of work stays stopped, so a second read would return at once
        // without this.
        io.restart();
        io.run_for(wait);
        if (result == asio::error::would_block) {
            // The pending read refers to buffer and result on this stack frame. It is cancelled
            // and its handler run to the end before the function returns.
            beast::get_lowest_layer(ws).cancel();
            io.restart();
            io.run();
            broken = true;
            return std::nullopt;
        }
        if (result) {
            closed = true;
            return std::nullopt;
        }
        return Json::parse(beast::buffers_to_string(buffer.data()));
    }
};

WsClient::WsClient(uint16_t port) : impl(std::make_unique<Impl>()) {
    beast::get_lowest_layer(impl->ws).connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
    impl->ws.handshake(fmt::format("127.0.0.1:{}", port), "/ws");
    impl->ws.text(true);
}

WsClient::~WsClient() {
    beast::error_code ignored;
    // Drops the connection without a WebSocket close handshake.
    if (!impl->closed && !impl->broken) beast::get_lowest_layer(impl->ws).socket().close(ignored);
}

void WsClient::SendText(const std::string& text) {
    beast::error_code error;
    // A failed write is not reported here; a lost connection shows in the next read.
    impl->ws.write(asio::buffer(text), error);
}

std::optional<Json> WsClient::Receive(std::chrono::milliseconds wait) {
    if (!impl->kept.empty()) {
        Json front = std::move(impl->kept.front());
        impl->kept.pop_front();
        return front;
    }
    return impl->Read(wait);
}

Json WsClient::Call(const std::string& name, const Json& data) {
    SendText(Json{{"n", name}, {"d", data}}.dump());
    for (;;) {
        // Reads past the kept messages on purpose: Receive would hand back the one just set aside,
        // over and over. The 10 seconds apply to each message, not to the whole call.
        std::optional<Json> message = impl->Read(std::chrono::seconds(10));
        if (!message) throw std::runtime_error("no answer to " + name);
        // The answer repeats the request's name in "r"; its "n" may differ, as "store_purchase"
        // does for "purchase".
        if (message->value("r", "") == name) return *message;
        impl->kept.push_back(std::move(*message));
    }
}

bool WsClient::Closed(std::chrono::milliseconds wait) {
    // Discards whatever still arrives, and each message starts the wait anew. After a false result
    // the read has timed out, so this client can receive nothing more from the connection.
    while (impl->Read(wait)) {
    }
    return impl->closed;
}

}  // namespace qv::server::test
