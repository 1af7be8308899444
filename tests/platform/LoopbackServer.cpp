/*
 * Accepts loopback connections on one background thread and serves each in a coroutine of its own.
 * Accept spawns Serve for a new socket; Serve records and answers plain requests through Respond,
 * or hands the connection to Echo when the client asks for a WebSocket. The list of requests is
 * shared with the calling thread and guarded by the mutex. A failed read or write throws out of
 * its coroutine, which ends that connection and leaves the others running.
 */
#include "tests/platform/LoopbackServer.h"

#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <mutex>
#include <thread>

namespace qv {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using asio::ip::tcp;

struct LoopbackServer::State {
    // Declared first and so destroyed last, because the acceptor refers to it.
    asio::io_context io;
    // Port 0 lets the system pick a free one. The acceptor already listens after construction, so
    // clients can connect before the thread runs.
    tcp::acceptor acceptor{io, {asio::ip::make_address("127.0.0.1"), 0}};
    std::thread thread;
    mutable std::mutex mutex;
    std::vector<Request> requests;
};

namespace {

using Answer = http::response<http::string_body>;

Answer Respond(const http::request<http::string_body>& request) {
    Answer answer(http::status::ok, request.version());
    answer.keep_alive(request.keep_alive());
    const std::string_view target = request.target();
    if (target == "/hello") {
        answer.body() = "hi";
    } else if (target == "/echo") {
        answer.body() = request.body();
    } else if (target == "/big") {
        answer.body() = std::string(2 << 20, 'x');
    } else if (target == "/to-hello" || target == "/to-file") {
        answer.result(http::status::found);
        answer.set(http::field::location, target == "/to-hello" ? "/hello" : "file:///etc/hostname");
    } else {
        answer.result(http::status::not_found);
        answer.body() = "no such page";
    }
    // Sets Content-Length from the finished body, so it must follow the branches above; on a
    // kept-alive connection the client finds the end of the answer by it.
    answer.prepare_payload();
    return answer;
}

asio::awaitable<void> Echo(websocket::stream<beast::tcp_stream> socket, http::request<http::string_body> request) {
    co_await socket.async_accept(request, asio::use_awaitable);
    for (;;) {
        beast::flat_buffer buffer;
        co_await socket.async_read(buffer, asio::use_awaitable);
        const std::string text = beast::buffers_to_string(buffer.data());
        if (text == "close") {
            co_await socket.async_close(websocket::close_code::normal, asio::use_awaitable);
            co_return;
        }
        if (text == "drop") {
            // Closes the TCP socket beneath the WebSocket, so the client gets no close frame.
            beast::get_lowest_layer(socket).socket().close();
            co_return;
        }
        if (text == "burst") {
            for (const char* frame : {"one", "two", "three"}) {
                co_await socket.async_write(asio::buffer(std::string_view(frame)), asio::use_awaitable);
            }
            co_await socket.async_close(websocket::close_code::normal, asio::use_awaitable);
            co_return;
        }
        co_await socket.async_write(asio::buffer(text), asio::use_awaitable);
    }
}

asio::awaitable<void> Serve(tcp::socket socket, LoopbackServer::State* state) {
    beast::tcp_stream stream(std::move(socket));
    // Kept across requests, since a read may already have taken in bytes of the next one.
    beast::flat_buffer buffer;
    for (;;) {
        http::request<http::string_body> request;
        co_await http::async_read(stream, buffer, request, asio::use_awaitable);
        // Upgrades are taken before the recording below, so they do not show up in Requests.
        if (websocket::is_upgrade(request)) {
            co_await Echo(websocket::stream<beast::tcp_stream>(std::move(stream)), std::move(request));
            co_return;
        }
        {
            // The block ends the lock before the next co_await, where the coroutine may be
            // suspended for long.
            const std::lock_guard lock(state->mutex);
            state->requests.push_back({std::string(request.method_string()), std::string(request.target()),
                                       std::string(request[http::field::content_type]), request.body()});
        }
        if (request.target() == "/slow") {
            asio::steady_timer never(stream.get_executor(), std::chrono::hours(1));
            co_await never.async_wait(asio::use_awaitable);
        }
        const Answer answer = Respond(request);
        co_await http::async_write(stream, answer, asio::use_awaitable);
        if (!answer.keep_alive()) co_return;
    }
}

// The coroutines hold the state by pointer: it owns them, through its io_context.
asio::awaitable<void> Accept(LoopbackServer::State* state) {
    for (;;) {
        tcp::socket socket = co_await state->acceptor.async_accept(asio::use_awaitable);
        asio::co_spawn(state->io, Serve(std::move(socket), state), asio::detached);
    }
}

}  // namespace

LoopbackServer::LoopbackServer() : state(std::make_unique<State>()) {
    // Accept has to be queued before the thread starts, as run returns at once when there is no
    // work.
    asio::co_spawn(state->io, Accept(state.get()), asio::detached);
    state->thread = std::thread([io = &state->io] { io->run(); });
}

LoopbackServer::~LoopbackServer() {
    // Unfinished coroutines, such as one in "/slow", are not waited for; their frames go with the
    // io_context. The acceptor is closed after the join, when the server thread no longer uses it.
    state->io.stop();
    state->thread.join();
    state->acceptor.close();
}

std::uint16_t LoopbackServer::Port() const {
    return state->acceptor.local_endpoint().port();
}

std::string LoopbackServer::Url(std::string_view scheme, std::string_view path) const {
    return std::string(scheme) + "://127.0.0.1:" + std::to_string(Port()) + std::string(path);
}

std::vector<LoopbackServer::Request> LoopbackServer::Requests() const {
    const std::lock_guard lock(state->mutex);
    return state->requests;
}

}  // namespace qv
