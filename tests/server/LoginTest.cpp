/*
 * Walks the way from a new device to a logged-in socket: pre_register gives a uid and a token, the
 * client sends both back with the enciphered first 16 characters of the token to check_device or
 * register, and the credentials received there log in over the WebSocket. Later tests check what
 * the socket refuses before login, on a second login and on malformed or oversized input. Refusals
 * must leave the account and the server usable.
 */
#include "tests/server/ServerFixture.h"

namespace qv::server::test {
namespace {

using LoginTest = ServerTest;

std::vector<std::pair<std::string, std::string>> DeviceForm(const Json& pre, const std::string& token,
                                                            const std::string& enciphered, const std::string& device) {
    return {{"id", pre["uid"]}, {"token", token}, {"enc_token", enciphered}, {"device_id", device}, {"idfa", ""}};
}

TEST_F(LoginTest, RegistrationKeepsThePreRegisteredUidAndGivesCredentialsThatLogIn) {
    const Json pre = HttpPost(Port(), "pre_register", {}).Parsed();
    ASSERT_GE(pre["token"].get<std::string>().size(), 16u);
    const Account account = Register("Nova", "device-1");
    EXPECT_FALSE(account.token.empty());
    auto ws = Login(account);
    const Json profile = Ok(ws->Call("my_profile"));
    EXPECT_EQ(profile["uid"], account.uid);
    EXPECT_EQ(profile["nickname"], "Nova");
    // The text "undefined" stands for a nickname not changed so far, and -1 below for an empty
    // booster slot.
    EXPECT_EQ(profile["nickname_changed_at"], "undefined");
    EXPECT_EQ(profile["selected_boosters"], Json::array({-1, -1}));
}

TEST_F(LoginTest, AWrongEncipheredTokenGetsNoCredentials) {
    const Json pre = HttpPost(Port(), "pre_register", {}).Parsed();
    const std::string token = pre["token"].get<std::string>().substr(0, 16);
    std::string wrong = EncipheredToken(token);
    // Swapped for a character that surely differs, whichever the first one is: '1' becomes '2',
    // anything else '1'.
    wrong[0] = wrong[0] == '1' ? '2' : '1';
    // An altered proof, an empty one, and a correct proof of a token that was not given to this
    // uid.
    for (const auto& form : {DeviceForm(pre, token, wrong, "d"), DeviceForm(pre, token, "", "d"),
                             DeviceForm(pre, "0000000000000000", EncipheredToken("0000000000000000"), "d")}) {
        for (const char* path : {"check_device", "register"}) {
            auto fields = form;
            // A valid name, so that register can only refuse because of the token.
            fields.emplace_back("name", "Nova");
            const HttpResult result = HttpPost(Port(), path, fields);
            EXPECT_EQ(result.status, 403) << path;
            EXPECT_FALSE(result.Parsed().contains("data")) << result.body;
        }
    }
}

TEST_F(LoginTest, ABadNicknameKeepsThePreRegistrationForAnotherTry) {
    const Json pre = HttpPost(Port(), "pre_register", {}).Parsed();
    const std::string full = pre["token"];
    const std::string token = full.substr(0, 16);
    // Besides names of a wrong length or with a tab, two are not valid UTF-8: one made of bytes
    // that can't start a character, and one whose lead byte \xc3 lacks its following byte.
    for (const char* name : {"", "ab", "\xff\xfe\xfd\xfc", "\xc3(bad", "seventeen letters", "tab\tin"}) {
        // The same pre-registration serves each try; were it used up by a refusal, the good name
        // at the end would fail.
        auto form = DeviceForm(pre, token, EncipheredToken(token), "device-n");
        form.emplace_back("name", name);
        const Json answer = HttpPost(Port(), "register", form).Parsed();
        EXPECT_EQ(answer["error"], "invalid_nickname") << name;
        EXPECT_FALSE(answer["data"].is_object());
    }
    // The whole token is accepted too: only its first 16 characters are compared.
    auto form = DeviceForm(pre, full, EncipheredToken(token), "device-n");
    form.emplace_back("name", "Good Name");
    const Json answer = HttpPost(Port(), "register", form).Parsed();
    EXPECT_EQ(answer["error"], "");
    EXPECT_EQ(answer["data"]["uid"], pre["uid"]);
}

TEST_F(LoginTest, AKnownDeviceIsRecognisedAndASecondRegistrationFindsTheAccount) {
    const Account first = Register("Vega", "device-7");
    const Json pre = HttpPost(Port(), "pre_register", {}).Parsed();
    const std::string token = pre["token"].get<std::string>().substr(0, 16);
    const Json known =
        HttpPost(Port(), "check_device", DeviceForm(pre, token, EncipheredToken(token), "device-7")).Parsed();
    EXPECT_EQ(known["status"], "existing_device");
    EXPECT_EQ(known["data"]["uid"], first.uid);
    Login({known["data"]["uid"], known["data"]["token"]});
    // The token is sent a second time here and a third time below: a check does not use it up.
    const Json unknown =
        HttpPost(Port(), "check_device", DeviceForm(pre, token, EncipheredToken(token), "other")).Parsed();
    EXPECT_EQ(unknown["status"], "new_device");

    auto form = DeviceForm(pre, token, EncipheredToken(token), "device-7");
    form.emplace_back("name", "Vega again");
    const Json again = HttpPost(Port(), "register", form).Parsed();
    // An error, yet with data: the credentials of the existing account come along, so the client
    // can log in at once.
    EXPECT_EQ(again["error"], "already_have_account");
    EXPECT_EQ(again["data"]["uid"], first.uid);
    Login({again["data"]["uid"], again["data"]["token"]});
}

TEST_F(LoginTest, BadLoginsAndCommandsBeforeLoginChangeNothing) {
    const Account account = Seed([](Player& p) { p.coin = 5000; });
    // A bare client that has not logged in, since commands before login are the point here.
    WsClient ws(Port());
    EXPECT_EQ(ws.Call("purchase", {{"product_id", "booster_box_small"}})["e"], "not_logged_in");
    // A wrong token and an unknown uid get the same error.
    EXPECT_EQ(ws.Call("login", {{"uid", account.uid}, {"token", "wrong"}})["e"], "not_found");
    EXPECT_EQ(ws.Call("login", {{"uid", "someone"}, {"token", account.token}})["e"], "not_found");
    EXPECT_EQ(ws.Call("my_profile")["e"], "not_logged_in");
    EXPECT_EQ(Stored(account).coin, 5000);
    // Failed tries don't close the socket, so the same one logs in now.
    const Json login = ws.Call("login", {{"uid", account.uid}, {"token", account.token}});
    EXPECT_EQ(login["d"]["uid"], account.uid);
    EXPECT_EQ(login["d"]["timestamp"], std::to_string(now.load()));
    EXPECT_TRUE(login["d"]["timestamp"].is_string());
}

TEST_F(LoginTest, ASecondLoginDisconnectsTheFirstSocket) {
    const Account account = Seed();
    auto first = Login(account);
    auto second = Login(account);
    // The reason arrives as an event of its own before the first socket closes.
    const std::optional<Json> event = first->Receive();
    ASSERT_TRUE(event);
    EXPECT_EQ((*event)["n"], "disconnect");
    EXPECT_EQ((*event)["d"], "multiple_connections");
    EXPECT_TRUE(first->Closed());
    Ok(second->Call("my_profile"));
}

TEST_F(LoginTest, GarbageAndOversizedInputAreRefusedAndTheServerGoesOn) {
    const Account account = Seed();
    auto ws = Login(account);
    // Not JSON, not an object, no command name, and a name that is not text; the socket stays open
    // after each.
    for (const char* garbage : {"not json", "[1,2]", "{\"d\":{}}", "{\"n\":5}"}) {
        ws->SendText(garbage);
        const std::optional<Json> answer = ws->Receive();
        ASSERT_TRUE(answer) << garbage;
        EXPECT_EQ((*answer)["e"], "bad_request") << garbage;
    }
    EXPECT_EQ(ws->Call("pre_match", {{"arena", "one"}})["e"], "bad_request");
    // 99999999999 does not fit in 32 bits, so it must be refused and not cut down to some other
    // slot.
    EXPECT_EQ(ws->Call("select_booster", {{"slot", 99999999999}, {"item_id", 3}})["e"], "bad_request");
    EXPECT_EQ(ws->Call("teleport_me")["e"], "unknown_command");
    EXPECT_EQ(ws->Call("find_match")["e"], "not_supported");
    ws->SendText(std::string(200 * 1024, 'x'));
    EXPECT_TRUE(ws->Closed());
    EXPECT_EQ(HttpPostRaw(Port(), "register", std::string(64 * 1024, 'a')).status, 413);
    // A new login shows that the server outlived the closed socket and the refused 64 KiB body.
    Ok(Login(account)->Call("my_profile"));
}

}  // namespace
}  // namespace qv::server::test
