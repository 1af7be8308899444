/*
 * Gives each test a server of its own in the test process, with a temporary data directory and a
 * clock held by the fixture. Accounts come either over HTTP through Register or straight into the
 * game through Seed; both yield the uid and token that Login sends over a WebSocket. Stored then
 * reads the player back from the game, past the protocol.
 */
#include "tests/server/ServerFixture.h"

#include "server/Crypto.h"
#include "server/ServerLog.h"

namespace qv::server::test {

ServerTest::ServerTest() {
    ServerLog::SetLevel(std::getenv("QUORVEX_VERBOSE") ? ServerLog::Level::Info : ServerLog::Level::Warning);
    Restart();
}

// Members go in reverse order of declaration, so the server is destroyed before the clock and the
// directory it uses.
ServerTest::~ServerTest() = default;

// The directory and the clock outlive the old server, so the new one continues with the same data
// and time. Port 0 lets the system choose, so ask Port() again afterwards.
void ServerTest::Restart() {
    // Without this the new server would be built while the old one still existed, on the same
    // directory.
    server.reset();
    ServerConfig config;
    config.port = 0;
    config.dataDir = dir.Path();
    config.tokenKey = TokenKey;
    config.clock = [this] { return now.load(); };
    config.seed = 7;
    server = std::make_unique<Server>(config);
    server->Start();
}

std::string EncipheredToken(const std::string& token) {
    const auto bytes = Crypto::EncryptBlocks(token, TokenKey);
    std::string text;
    // Decimal bytes joined by commas: 10, 0, 255 become "10,0,255".
    for (uint8_t b : bytes.value()) text += (text.empty() ? "" : ",") + std::to_string(b);
    return text;
}

Account ServerTest::Register(const std::string& nickname, const std::string& device) {
    const Json pre = HttpPost(Port(), "pre_register", {}).Parsed();
    const std::string token = pre["token"].get<std::string>().substr(0, 16);
    const Json answer = HttpPost(Port(), "register",
                                 {{"id", pre["uid"]},
                                  {"name", nickname},
                                  {"token", token},
                                  {"enc_token", EncipheredToken(token)},
                                  {"device_id", device},
                                  {"idfa", ""},
                                  {"country", "TR"},
                                  {"locale", "en_US"}})
                            .Parsed();
    EXPECT_EQ(answer.value("error", "?"), "");
    return {answer["data"]["uid"], answer["data"]["token"]};
}

Account ServerTest::Seed(const std::function<void(Player&)>& shape) {
    ++seeded;
    Player player = TheGame().NewPlayer(fmt::format("seeded{}", seeded), fmt::format("Seeded {}", seeded));
    // The shape is applied before the player is stored; the counter gives each call its own uid,
    // first "seeded1".
    if (shape) shape(player);
    TheGame().PutPlayer(player);
    return {player.uid, TheGame().IssueToken(player.uid)};
}

std::unique_ptr<WsClient> ServerTest::Login(const Account& account) {
    auto client = std::make_unique<WsClient>(Port());
    const Json reply = client->Call("login", {{"uid", account.uid},
                                              {"token", account.token},
                                              {"platform", "android"},
                                              {"version", "1.0.0"},
                                              {"dev_id", "device"},
                                              {"idfa", ""}});
    EXPECT_EQ(reply.value("e", "?"), "") << reply.dump();
    return client;
}

// Returns a copy, so call it again after each request that may change the player.
Player ServerTest::Stored(const Account& account) {
    return TheGame().GetPlayer(account.uid).value();
}

// A missing "e" reads as "?" and fails as well. The failure does not stop the test; without a "d"
// the caller gets a null value.
Json Ok(const Json& reply) {
    EXPECT_EQ(reply.value("e", "?"), "") << reply.dump();
    return reply.value("d", Json());
}

}  // namespace qv::server::test
