/*
 * Starts the game server from command-line flags and a key in the environment, then sleeps until
 * SIGINT or SIGTERM asks it to stop. It exits with 2 for a missing or malformed key and 1 when the
 * server cannot start.
 */
#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "server/Server.h"
#include "server/ServerLog.h"

namespace {

/// The key must be 16 ASCII characters: the client's cipher takes it as its 16 bytes.
bool ValidKey(const char* key) {
    // getenv gives null for an unset variable, which must be caught before the string_view is
    // made.
    if (!key) return false;
    const std::string_view text(key);
    if (text.size() != 16) return false;
    // Unsigned, so bytes above 0x7f compare as large values and not as negative ones.
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    qv::server::ServerConfig config;
    std::string catalogue;
    CLI::App app{"The stand-in game server: HTTP and the WebSocket on one port."};
    app.add_option("--listen", config.listen, "Address to listen on")->capture_default_str();
    app.add_option("--port", config.port, "Port for HTTP and the WebSocket")->capture_default_str();
    app.add_option("--data-dir", config.dataDir, "Folder of the players' database")->capture_default_str();
    app.add_option("--catalogue-dir", catalogue,
                   "Folder of the catalogue (default: <exe dir>/../share/quorvex-server)");
    // Returns from main by itself on a bad flag or --help.
    CLI11_PARSE(app, argc, argv);

    const char* key = std::getenv("QUORVEX_TOKEN_KEY");
    if (!ValidKey(key)) {
        std::cerr << "quorvex-server: QUORVEX_TOKEN_KEY must hold the token key, 16 ASCII characters\n";
        return 2;
    }
    config.tokenKey = key;
    // Left empty, the folder falls back to DefaultCatalogueDir inside the server.
    if (!catalogue.empty()) config.catalogueDir = catalogue;

    // The signals are waited for on this thread; the server's own thread must not take them.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    // Must come before Start, since a new thread inherits the signal mask of the one that makes
    // it. Blocked signals stay pending until sigwait takes them, even if they arrive during the
    // start.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        qv::server::Server server(config);
        server.Start();
        int received = 0;
        sigwait(&signals, &received);
        qv::server::ServerLog::Info("stopping");
        server.Stop();
    } catch (const std::exception& error) {
        std::cerr << "quorvex-server: " << error.what() << "\n";
        return 1;
    }
    return 0;
}
