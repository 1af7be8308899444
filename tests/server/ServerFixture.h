#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

#include "server/Player.h"
#include "server/Server.h"
#include "tests/common/TempDir.h"
#include "tests/server/TestClient.h"

namespace qv::server::test {

inline constexpr const char* TokenKey = "0123456789abcdef";

struct Account {
    std::string uid;
    std::string token;
};

/// A server in this process on a free loopback port, on a clock that moves only when the test says.
class ServerTest : public testing::Test {
protected:
    ServerTest();
    ~ServerTest() override;

    void Restart();
    void Advance(int64_t seconds) { now += seconds; }
    uint16_t Port() const { return server->Port(); }
    Game& TheGame() { return server->GetGame(); }

    /// Registers over HTTP as a new device would.
    Account Register(const std::string& nickname, const std::string& device);
    /// A player shaped by `shape`, stored through the test door.
    Account Seed(const std::function<void(Player&)>& shape = {});
    std::unique_ptr<WsClient> Login(const Account& account);
    Player Stored(const Account& account);

    TempDir dir;
    std::atomic<int64_t> now{1'800'000'000};
    std::unique_ptr<Server> server;
    int seeded = 0;
};

/// The "d" of an answer without error; fails the test otherwise.
Json Ok(const Json& reply);
std::string EncipheredToken(const std::string& token);

}  // namespace qv::server::test
