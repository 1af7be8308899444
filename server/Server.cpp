/*
 * Serves HTTP and upgrades to the WebSocket from one acceptor, with the handlers run by a single
 * background thread. Each accepted socket becomes an HttpSession that loops from Read to OnRead,
 * Route and Write until the client stops keeping the connection alive, an error comes, or an
 * upgrade to /ws hands the socket to StartWebSocket. Route answers pictures from the catalogue and
 * passes other GET and POST requests to the game. Impl owns the catalogue, game, hub and I/O
 * objects that the sessions refer to, so it must outlive them. Start has to run before Port can
 * tell the bound port, and Stop joins the thread.
 */
#include "server/Server.h"

#include <fstream>
#include <sstream>
#include <thread>

#include "server/Net.h"
#include "server/ServerLog.h"

namespace qv::server {
namespace {

// A longer body makes the parser fail with body_limit, which OnRead answers with 413.
constexpr size_t MaxBodyBytes = 16 * 1024;

// The -1 for a character that is not a hex digit lets Decode tell a real escape from a stray
// percent sign.
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Undoes form encoding in one pass, so decoded characters are not decoded again: "%2B" gives 2 *
// 16 + 11 = 43, a plus sign that stays a plus, while a bare "+" becomes a space. A broken or
// cut-off escape such as "%4" or "%zz" is kept as it stands.
std::string Decode(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            out += ' ';
        } else if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

/// "a=1&b=2" as a map; a name given twice keeps its first value.
std::map<std::string, std::string> ParseForm(std::string_view text) {
    std::map<std::string, std::string> fields;
    // The text is split before it is decoded, so an escaped "&" or "=" inside a value does not
    // split it. "a=1&&b" gives a = "1" and b = "": the empty pair is skipped, and a name without
    // "=" gets an empty value.
    while (!text.empty()) {
        const size_t amp = text.find('&');
        const std::string_view pair = text.substr(0, amp);
        // The first "=" divides the pair, so "k=a=b" gives k the value "a=b".
        const size_t eq = pair.find('=');
        if (!pair.empty())
            fields.emplace(Decode(pair.substr(0, eq)), eq == std::string_view::npos ? "" : Decode(pair.substr(eq + 1)));
        // This must come before remove_prefix: npos + 1 wraps round to 0, and the last pair would
        // be parsed for ever.
        if (amp == std::string_view::npos) break;
        text.remove_prefix(amp + 1);
    }
    return fields;
}

// One HTTP connection. Nothing else owns it: each pending read or write holds a shared_ptr to it,
// so it is destroyed once a handler returns without starting another operation. It must therefore
// be made with make_shared before Read is called.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
public:
    HttpSession(Hub& hub, const Catalogue& catalogue, tcp::socket socket)
        : hub(hub), catalogue(catalogue), stream(std::move(socket)) {}

    void Read() {
        // A parser takes one message, so each request gets a new one. The buffer is kept, since it
        // may already hold the first bytes of the next request.
        parser.emplace();
        parser->body_limit(MaxBodyBytes);
        parser->header_limit(8 * 1024);
        // The 30 seconds cover this read and the write of its answer, as the deadline is not set
        // again until the next Read.
        stream.expires_after(std::chrono::seconds(30));
        http::async_read(stream, buffer, *parser,
                         [self = shared_from_this()](beast::error_code error, size_t) { self->OnRead(error); });
    }

private:
    void OnRead(beast::error_code error) {
        // The rest of the oversized request is still unread on the connection, so the answer goes
        // out with keep-alive off and the connection ends after it.
        if (error == http::error::body_limit || error == http::error::header_limit) {
            http::response<http::string_body> answer{http::status::payload_too_large, 11};
            answer.set(http::field::content_type, "application/json");
            answer.body() = R"({"error":"too_large"})";
            return Write(std::move(answer), false);
        }
        // A client that hung up and a timeout both land here. No new operation is started, so the
        // session goes away with this handler.
        if (error) {
            beast::error_code ignored;
            stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
            return;
        }
        http::request<http::string_body> request = parser->release();
        if (websocket::is_upgrade(request) && request.target() == "/ws") {
            // The WebSocket stream sets timeouts of its own, so the HTTP deadline is switched off
            // before the socket moves out. This session must not touch the stream afterwards.
            stream.expires_never();
            return StartWebSocket(hub, stream.release_socket(), std::move(request));
        }
        const bool keepAlive = request.keep_alive();
        Write(Route(request), keepAlive);
    }

    // Runs to its end on the network thread, so a slow file or game call holds up the other
    // connections too.
    http::response<http::string_body> Route(const http::request<http::string_body>& request) {
        const std::string_view target(request.target().data(), request.target().size());
        const size_t mark = target.find('?');
        // Decoding comes before the slashes are stripped: "//a%20b?x=1" gives the path "a b" and a
        // query with x = "1". Without a "?", mark is npos and substr takes the whole target.
        std::string path = Decode(target.substr(0, mark));
        while (path.starts_with('/')) path.erase(0, 1);
        const auto query =
            mark == std::string_view::npos ? std::map<std::string, std::string>() : ParseForm(target.substr(mark + 1));
        HttpAnswer answer{404, R"({"error":"not_found"})"};
        if (request.method() == http::verb::get) {
            if (const auto picture = catalogue.Picture(path)) {
                std::ifstream in(*picture, std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                answer = {200, bytes.str(), "image/png"};
            } else {
                const std::string_view host(request[http::field::host].data(), request[http::field::host].size());
                answer = hub.game.Get(path, query, host);
            }
        } else if (request.method() == http::verb::post) {
            // The body is read as a form whatever its content type says, and the query string is
            // not passed on.
            answer = hub.game.Post(path, ParseForm(request.body()));
        } else {
            answer = {405, R"({"error":"method_not_allowed"})"};
        }
        http::response<http::string_body> response{static_cast<http::status>(answer.status), request.version()};
        response.set(http::field::content_type, answer.contentType);
        response.body() = std::move(answer.body);
        return response;
    }

    // The next Read starts after the write has finished, so answers leave in the order of their
    // requests.
    void Write(http::response<http::string_body> answer, bool keepAlive) {
        answer.keep_alive(keepAlive);
        // Sets Content-Length from the body, so the body must be final by now.
        answer.prepare_payload();
        // The write refers to the message until it completes, so the handler holds it on the heap
        // along with the session.
        auto held = std::make_shared<http::response<http::string_body>>(std::move(answer));
        http::async_write(stream, *held, [self = shared_from_this(), held, keepAlive](beast::error_code error, size_t) {
            if (!error && keepAlive) return self->Read();
            beast::error_code ignored;
            self->stream.socket().shutdown(tcp::socket::shutdown_both, ignored);
        });
    }

    Hub& hub;
    const Catalogue& catalogue;
    beast::tcp_stream stream;
    beast::flat_buffer buffer;
    std::optional<http::request_parser<http::string_body>> parser;
};

}  // namespace

// For /opt/q/bin/server this gives /opt/q/share/quorvex-server. If the link cannot be read, exe is
// empty and the result is the relative path share/quorvex-server.
std::filesystem::path DefaultCatalogueDir() {
    std::error_code error;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return exe.parent_path().parent_path() / "share" / "quorvex-server";
}

// The order of the members matters. The game is built from the config and catalogue, and the hub
// from the game. On destruction io goes before the hub and game, so the sessions held by its
// pending handlers can still reach them.
struct Server::Impl {
    explicit Impl(ServerConfig given)
        : config(std::move(given)),
          catalogue(config.catalogueDir.empty() ? DefaultCatalogueDir() : config.catalogueDir),
          game(catalogue, PrepareDataDir(config.dataDir) / "players.sqlite", config.tokenKey, config.clock,
               config.seed),
          hub{game, config.maxFrameBytes, {}, {}},
          acceptor(io) {
        // Capturing this is sound because Impl stays at one heap address behind Server's
        // unique_ptr.
        game.SetPresence([this](const std::string& uid) { return hub.Online(uid); });
    }

    // Called while the game's arguments are built, so the folder exists before the database file
    // in it is opened.
    static std::filesystem::path PrepareDataDir(const std::filesystem::path& dir) {
        std::error_code error;
        std::filesystem::create_directories(dir, error);
        if (error)
            throw std::runtime_error(fmt::format("cannot make the data folder {}: {}", dir.string(), error.message()));
        return dir;
    }

    void Accept() {
        // Arms itself again after each connection, and also after a failed accept, so one error
        // does not end listening. A cancelled accept is the exception.
        acceptor.async_accept([this](beast::error_code error, tcp::socket socket) {
            if (error == asio::error::operation_aborted) return;
            if (!error) std::make_shared<HttpSession>(hub, catalogue, std::move(socket))->Read();
            Accept();
        });
    }

    ServerConfig config;
    Catalogue catalogue;
    Game game;
    Hub hub;
    asio::io_context io;
    tcp::acceptor acceptor;
    std::thread thread;
};

Server::Server(ServerConfig config) : impl(std::make_unique<Impl>(std::move(config))) {}

Server::~Server() {
    Stop();
}

void Server::Start() {
    beast::error_code error;
    const auto address = asio::ip::make_address(impl->config.listen, error);
    if (error) throw std::runtime_error(fmt::format("cannot listen on {}: not an address", impl->config.listen));
    const tcp::endpoint endpoint(address, impl->config.port);
    tcp::acceptor& acceptor = impl->acceptor;
    // Each step runs if the one before left no error, so after a failure `error` still holds the
    // reason for the message below.
    if (!acceptor.open(endpoint.protocol(), error) &&
        !acceptor.set_option(asio::socket_base::reuse_address(true), error) && !acceptor.bind(endpoint, error) &&
        !acceptor.listen(asio::socket_base::max_listen_connections, error)) {
        // The accept is queued before the thread starts, because run() returns at once when it has
        // no work.
        impl->Accept();
        impl->thread = std::thread([this] {
            // A fault in one handler must not take the server down with it.
            for (;;) try {
                    impl->io.run();
                    return;
                } catch (const std::exception& failure) {
                    ServerLog::Error("a handler failed: {}", failure.what());
                }
        });
        ServerLog::Info("listening on {}:{}", impl->config.listen, Port());
        return;
    }
    throw std::runtime_error(
        fmt::format("cannot listen on {}:{}: {}", impl->config.listen, impl->config.port, error.message()));
}

// A second call, such as the destructor's after an explicit Stop, finds the thread already joined
// and does no harm.
void Server::Stop() {
    impl->io.stop();
    if (impl->thread.joinable()) impl->thread.join();
}

// Asks the socket and not the config, so a configured port of 0 gives the port the system chose.
// It is 0 while nothing is open.
uint16_t Server::Port() const {
    beast::error_code error;
    return impl->acceptor.local_endpoint(error).port();
}

Game& Server::GetGame() {
    return impl->game;
}

}  // namespace qv::server
