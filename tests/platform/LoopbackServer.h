#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

/// An HTTP and WebSocket peer on 127.0.0.1 with a free port, run on its own thread for as long as it exists.
///
/// HTTP: "/hello" answers "hi"; "/echo" answers the request's body; "/missing" 404; "/big" 2 MiB; "/slow" never
/// answers; "/to-hello" redirects to "/hello", "/to-file" to a file: address. Any WebSocket path echoes text frames,
/// except "close" (the server closes), "drop" (the server cuts the connection) and "burst" (three frames, then a
/// close).
class LoopbackServer {
public:
    struct Request {
        std::string method, target, contentType, body;
    };

    LoopbackServer();
    ~LoopbackServer();

    std::uint16_t Port() const;
    std::string Url(std::string_view scheme, std::string_view path) const;
    std::vector<Request> Requests() const;

    struct State;

private:
    std::unique_ptr<State> state;
};

}  // namespace qv
