#pragma once

// Boost Beast stays in the two network sources: it compiles slowly.
#include <boost/asio.hpp>
#include <boost/beast.hpp>

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "server/Game.h"

namespace qv::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

class WebSocketSession;

/// What the sessions share: the game, and which player is connected where.
struct Hub {
    Game& game;
    size_t maxFrameBytes;
    std::mutex mutex;
    std::map<std::string, std::weak_ptr<WebSocketSession>> online;

    /// Records the login; a session that had the same player is told and closed.
    void LoggedIn(const std::string& uid, const std::shared_ptr<WebSocketSession>& session);
    void Left(const std::string& uid, const WebSocketSession* session);
    bool Online(const std::string& uid);
};

/// Takes over a connection whose HTTP request asked for the WebSocket.
void StartWebSocket(Hub& hub, tcp::socket socket, http::request<http::string_body> request);

}  // namespace qv::server
