#pragma once

#include <functional>

namespace qv {

/// What the skin screens ask of the game server; the caller wires them, by default to the WebSocket commands.
struct SkinCommands {
    std::function<void(int itemId)> BuySkin;
    std::function<void(int itemId)> SelectBar;

    /// The WebSocket's "buy_skin" and "select_bar".
    static SkinCommands Server();
};

}  // namespace qv
