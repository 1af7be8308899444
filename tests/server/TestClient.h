#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "server/Json.h"

namespace qv::server::test {

struct HttpResult {
    int status = 0;
    std::string body;
    std::string contentType;
    Json Parsed() const { return Json::parse(body); }
};

/// A loopback port that was free a moment ago.
uint16_t FreePort();

HttpResult HttpGet(uint16_t port, const std::string& target);
/// A form-encoded POST, fields in the order given.
HttpResult HttpPost(uint16_t port, const std::string& path,
                    const std::vector<std::pair<std::string, std::string>>& form);
/// A POST with a raw body, for input that no client would send.
HttpResult HttpPostRaw(uint16_t port, const std::string& path, const std::string& body);

/// A blocking WebSocket client on ws://127.0.0.1:<port>/ws.
class WsClient {
public:
    explicit WsClient(uint16_t port);
    ~WsClient();

    void SendText(const std::string& text);
    /// The next message, or nothing when the connection closed or nothing came within the time.
    std::optional<Json> Receive(std::chrono::milliseconds wait = std::chrono::seconds(5));
    /// Sends {"n": name, "d": data} and returns the answer to it (messages in between are kept for Receive).
    Json Call(const std::string& name, const Json& data = Json::object());
    /// True once the server closed the connection.
    bool Closed(std::chrono::milliseconds wait = std::chrono::seconds(5));

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace qv::server::test
