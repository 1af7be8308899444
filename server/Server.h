#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "server/Game.h"

namespace qv::server {

struct ServerConfig {
    std::string listen = "127.0.0.1";
    uint16_t port = 7070;  // 0 takes a free port
    std::filesystem::path dataDir = ".";
    std::filesystem::path catalogueDir;
    std::string tokenKey;  // the 16 characters that the client's token cipher uses
    ClockFunction clock;   // empty: the system clock
    uint64_t seed = 0;     // 0: a random one
    size_t maxFrameBytes = 64 * 1024;
};

/// The catalogue folder beside an installed or built program: <exe dir>/../share/quorvex-server.
std::filesystem::path DefaultCatalogueDir();

/// HTTP and the WebSocket on one port, served by one thread of its own.
class Server {
public:
    /// Reads the catalogue and opens the players' database; throws std::runtime_error saying what is wrong.
    explicit Server(ServerConfig config);
    ~Server();
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    /// Starts listening; throws std::runtime_error when the address or port cannot be had.
    void Start();
    void Stop();
    uint16_t Port() const;
    Game& GetGame();

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace qv::server
