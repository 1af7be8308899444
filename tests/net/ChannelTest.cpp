/*
 * Exercises the WebSocket channel against a network worked by hand: tests read what was sent, call
 * a socket's handlers themselves and see which notifications follow. Open gives a connected
 * channel, and Frames runs the queued work, so posted notifications are checked after it. Replies
 * are either pushed through a socket's onMessage or given straight to ParseMessage, which updates
 * the stored profile at once. A parameterised suite maps reply texts to the notifications they
 * post, and the last test covers the token cipher and the byte-list text.
 */
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "frame/QVServices.h"
#include "model/Credentials.h"
#include "model/MissionProgress.h"
#include "model/QVAlertData.h"
#include "model/UserDataManager.h"
#include "net/HTTPAPI.h"
#include "net/NetDevice.h"
#include "net/RegisterLoginManager.h"
#include "net/WSAPI.h"
#include "tests/common/TempDir.h"
#include "tests/net/HandFixture.h"

namespace qv::testing {
namespace {

using ChannelTest = HandTest;

TEST_F(ChannelTest, CommandsGoOutInTheirEnvelopeWithTheirKeysInOrder) {
    Open();
    // Pairs a call with the exact text it must put on the wire, key order included.
    struct Row {
        std::function<void(WSAPI&)> send;
        std::string wire;
    };
    // Some values change on the way out. Booster slot 0 is sent as slot 1, and skill type 3 goes
    // out by name. A purchase given only a product id still sends its other keys as empty texts.
    // The login row takes the device id from NetDevice at run time, so the expected text holds on
    // any machine.
    const std::vector<Row> rows{
        {[](WSAPI& ws) { ws.SelectBooster(0, 12); }, R"({"n":"select_booster","d":{"slot":1,"item_id":12}})"},
        {[](WSAPI& ws) { ws.GetFriends(); }, R"({"n":"get_friends","d":{}})"},
        {[](WSAPI& ws) { ws.UpgradeSkill(static_cast<QVConstants::SkillType>(3)); },
         R"({"n":"upgrade_skill","d":{"stype":"curve"}})"},
        {[](WSAPI& ws) { ws.PostMatch("m1", 3, 2, {}, {}, {}, 1, 0, 4, 2, 0); },
         R"({"n":"post_match","d":{"mid":"m1","p1s":3,"p2s":2,"curved_hit_count":1,"curved_goal_count":0,)"
         R"("speed_up_count":4,"emote_count":2,"own_goal":0,"mis_progress":[],"p1_used_boosters":[],)"
         R"("p2_used_boosters":[]}})"},
        {[](WSAPI& ws) {
             // Complements the row above: there the lists are empty and the counters set, here the
             // lists are filled and only the own goal counts. In the call the lists come before
             // the counters, but on the wire they follow them, so swapped arguments would show.
             ws.PostMatch("m2", 1, 0, {MissionProgress(QVConstants::MissionType::goal, 1)}, {5}, {6, 7}, 0, 0, 0, 0, 1);
         },
         R"({"n":"post_match","d":{"mid":"m2","p1s":1,"p2s":0,"curved_hit_count":0,"curved_goal_count":0,)"
         R"("speed_up_count":0,"emote_count":0,"own_goal":1,"mis_progress":[{"type":"goal","delta":1}],)"
         R"("p1_used_boosters":[5],"p2_used_boosters":[6,7]}})"},
        {[](WSAPI& ws) { ws.Purchase("coins_1"); },
         R"({"n":"purchase","d":{"product_id":"coins_1","store":"","receipt":"","txn_id":"","currency":"",)"
         R"("cost":""}})"},
        {[](WSAPI& ws) { ws.Login(Credentials("u1", "t1")); },
         R"({"n":"login","d":{"uid":"u1","token":"t1","platform":"android","version":"1.0.0","dev_id":")" +
             NetDevice::Current().deviceId + R"(","idfa":""}})"},
        {[](WSAPI& ws) {
             // A -1 is passed on as it is and keeps its position in the list.
             ws.SelectBoosters({3, -1});
         },
         R"({"n":"select_boosters","d":{"boosters":[3,-1]}})"},
        {[](WSAPI& ws) { ws.GetSocialAccountCredentials("facebook", "u", "p", "t"); },
         R"({"n":"get_social_account_credentials","d":{"social_platform":"facebook","uid":"u","pid":"p",)"
         R"("ptoken":"t"}})"},
    };
    for (const Row& row : rows) {
        // Emptied for each row, so that index 0 is the command just sent.
        network.sent.clear();
        row.send(Ws());
        ASSERT_EQ(network.sent.size(), 1u) << row.wire;
        EXPECT_EQ(network.sent[0], row.wire);
    }
}

TEST_F(ChannelTest, NothingIsSentUnconnectedAndAConnectedChannelMakesNoSecondSocket) {
    // With no socket open, the command puts nothing on the network.
    Ws().GetMyProfile();
    EXPECT_TRUE(network.sent.empty());
    Open();
    Ws().ConnectToSocket();
    EXPECT_EQ(network.made.size(), 1u);
    // The second connect call neither makes a socket nor repeats the notification.
    EXPECT_EQ(heard->Types(), std::vector{NotifType::SocketConnected});
}

TEST_F(ChannelTest, OnlyTheNewestSocketIsHeardAndOneThatNeverOpenedPostsNothing) {
    Ws().ConnectToSocket();
    HandNetwork::Socket* first = network.made.back();
    // Unlike ConnectToSocket on a connected channel, this makes a second socket, which takes the
    // first one's place.
    Ws().StartConnection();
    HandNetwork::Socket* second = network.made.back();
    // Heard normally, these events would post notifications: a refused login with "not_found"
    // alone posts LoginError. An empty list therefore shows that they were dropped.
    first->handlers.onOpen();
    first->handlers.onMessage(R"({"r":"login","e":"not_found"})");
    first->handlers.onClose();
    Frames();
    EXPECT_TRUE(heard->notes.empty()) << "the replaced socket's events are dropped";
    // This socket is the current one, but it never opened. Its failure leaves the channel
    // unconnected without reporting a disconnection, as there was no connection to lose.
    second->handlers.onError("refused");
    second->handlers.onClose();
    Frames();
    EXPECT_TRUE(heard->notes.empty());
    EXPECT_FALSE(Ws().isConnected);
}

TEST_F(ChannelTest, AFrameBeforeACloseIsHandledFirstAndMultipleConnectionsSilencesTheClose) {
    HandNetwork::Socket& socket = Open();
    socket.handlers.onMessage(R"({"r":"","n":"disconnect","e":"","d":"multiple_connections"})");
    // Both events are waiting when Frames runs. If the close were handled before the message,
    // SocketDisconnected would be posted, because the reason that silences it would not be known
    // yet.
    socket.handlers.onClose();
    Frames();
    EXPECT_EQ(heard->Count(NotifType::ShowAlertPopup), 1);
    EXPECT_EQ(heard->Count(NotifType::SocketDisconnected), 0);
    EXPECT_FALSE(Ws().isConnected);
}

// One reply and the notifications it must post, in order. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores. The text is a plain pointer, so what
// it points to must outlive the tests.
struct Frame {
    const char* name;
    const char* text;
    std::vector<NotifType> posts;
};

// Shown by its name, so that the test's name stays the same from run to run.
void PrintTo(const Frame& frame, std::ostream* out) {
    *out << frame.name;
}

// Within the frame limit, yet deep enough that going down it recursively runs the stack out.
std::string Deep(const std::string& head) {
    // The head has to end right after a key's colon, as the brackets become that key's value and
    // the final brace closes the object. With 200000 levels the text is a little over 400000
    // characters long.
    constexpr int depth = 200000;
    return head + std::string(depth, '[') + std::string(depth, ']') + "}";
}
// Kept at namespace scope because the frames below hold only c_str() pointers into these strings.
// One is an answer and the other an event, so both ways through the parser meet the deep nesting.
const std::string DeepProfile = Deep(R"({"r":"my_profile","d":)");
const std::string DeepEvent = Deep(R"({"n":"tmm","d":)");

class ReplyTest : public HandTest, public ::testing::WithParamInterface<Frame> {};

TEST_P(ReplyTest, PostsItsNotificationsInOrder) {
    Open();
    // Opening the channel posts SocketConnected, which must not count towards the reply's own
    // notifications.
    heard->notes.clear();
    Ws().ParseMessage(GetParam().text);
    Frames();
    EXPECT_EQ(heard->Types(), GetParam().posts) << GetParam().name;
}

// An empty list means the reply is taken without a notification and without an exception getting
// out. A shortage of coins or gems brings up an alert in place of the command's usual handling. A
// store purchase and an iap_purchase share their first two notifications, and only the latter adds
// IapSuccessfull. Numbers out of range are refused, not cut: 1e400 exceeds a double, and 3e9
// exceeds the largest 32-bit int, 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Replies, ReplyTest,
    ::testing::Values(
        Frame{
            "gem_error_pre_empts_the_answer", R"({"r":"buy_skin","e":"not_enough_gem"})", {NotifType::ShowAlertPopup}},
        Frame{"coin_error_of_a_purchase_posts_no_failure",
              R"({"r":"purchase","e":"not_enough_coin"})",
              {NotifType::ShowAlertPopup}},
        // With no receipt on its way, a refused purchase is a coin or gem one's: the player is told.
        Frame{
            "refused_purchase_with_no_receipt_out", R"({"r":"purchase","e":"cancelled"})", {NotifType::ShowAlertPopup}},
        Frame{"store_purchase",
              R"({"r":"purchase","n":"store_purchase","d":{"product_id":"c1","box":{"box_id":-1,"rewards":[]}}})",
              {NotifType::UpdateInventory, NotifType::StorePurchased}},
        Frame{"iap_purchase",
              R"({"r":"purchase","n":"iap_purchase","d":{"product_id":"g1","box":{"box_id":-1,"rewards":[]}}})",
              {NotifType::UpdateInventory, NotifType::StorePurchased, NotifType::IapSuccessfull}},
        Frame{"unknown_credentials", R"({"r":"login","e":"not_found"})", {NotifType::LoginError}},
        Frame{"other_login_error", R"({"r":"login","e":"server_error"})", {}},
        Frame{"other_disconnect_reason", R"({"n":"disconnect","d":"maintenance"})", {}},
        Frame{"matchmaking_event", R"({"n":"tmm"})", {}},
        Frame{"refused_bar", R"({"r":"select_bar","e":"not_owned","d":4})", {}},
        Frame{"other_link_error", R"({"r":"social_link","e":"not_linked"})", {NotifType::SocialLoginError}},
        Frame{"already_linked",
              R"({"r":"social_unlink","e":"already_linked"})",
              {NotifType::ShowAlertPopup, NotifType::SocialLoginError}},
        Frame{"nickname", R"({"r":"change_nickname","d":"Zed"})", {NotifType::UpdateHeader, NotifType::UpdateNickname}},
        Frame{"deleted_announcement", R"({"r":"delete_announcement","d":{"ann_id":4}})", {NotifType::AnnDeleted}},
        Frame{"boosters", R"({"r":"select_boosters","d":[3,-1]})", {NotifType::SelectedBoosterChanged}},
        Frame{"unknown_answer", R"({"r":"get_life","d":{}})", {}},
        Frame{"number_beyond_any_range", R"({"r":"select_boosters","d":[1e400]})", {}},
        Frame{"number_beyond_an_int", R"({"r":"select_boosters","d":[3e9]})", {}},
        Frame{"invalid_utf8", "{\"r\":\"change_nickname\",\"d\":\"Z\xff\xfe\"}", {}},
        // The last of a key counts, as any reader of the text would take it.
        Frame{"duplicate_keys",
              R"({"r":"change_nickname","r":"select_boosters","d":[3]})",
              {NotifType::SelectedBoosterChanged}},
        Frame{"deeply_nested_answer", DeepProfile.c_str(), {}}, Frame{"deeply_nested_event", DeepEvent.c_str(), {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChannelTest, AnswersChangeTheStoreBeforeTheyArePosted) {
    Open();
    Ws().ParseMessage(R"({"r":"change_nickname","d":"Zed"})");
    Ws().ParseMessage(R"({"r":"select_boosters","d":[3,-1]})");
    // Read before Frames has run: the profile already holds the new values, so a listener that
    // looks it up on being notified sees them.
    EXPECT_EQ(UserDataManager::Instance()->Profile()->Nickname, "Zed");
    EXPECT_EQ(UserDataManager::Instance()->Profile()->SelectedBoosters, (std::vector<int>{3, -1}));

    // A my_profile answer differs from the two above: parsing it leaves the stored profile alone,
    // so the nickname is still "Zed".
    Ws().ParseMessage(R"({"r":"my_profile","d":{"nickname":"Other","uid":"u9"}})");
    EXPECT_EQ(UserDataManager::Instance()->Profile()->Nickname, "Zed") << "the listeners store a new profile";

    Ws().ParseMessage(R"({"r":"buy_skin","e":"not_enough_gem"})");
    Frames();
    const auto& alert = heard->Last(NotifType::ShowAlertPopup)->DataAs<QVAlertData>();
    EXPECT_EQ(alert.Type, QVConstants::AlertType::attention);
    EXPECT_EQ(alert.ActionType, QVConstants::AlertActionType::go_shop);
    ASSERT_TRUE(alert.Action1);
    // Plays the player pressing the alert's button. The navigation is itself a notification, so
    // Frames has to run again before it can be found.
    alert.Action1();
    Frames();
    EXPECT_EQ(heard->Last(NotifType::NavigateToMenu)->DataAs<std::vector<QVConstants::NavigationType>>(),
              std::vector{QVConstants::NavigationType::shop_gem_section});
}

// AES works on blocks of 16 bytes. A 16-byte token gives exactly 16 bytes back, so no padding
// block is added; padding to the next whole block would have given 32. A 5-byte token and a 1-byte
// key both yield no result.
TEST(TokenCipher, CutsTheTokenToOneBlockAndRefusesWhatIsNoWholeBlock) {
    const std::vector<std::uint8_t> key(TokenKey, TokenKey + 16);
    const std::string token = "abcdefghijklmnop";
    const auto enciphered = RegisterLoginManager::AesEncryptToken({token.begin(), token.end()}, key);
    ASSERT_TRUE(enciphered);
    EXPECT_EQ(enciphered->size(), 16u);
    EXPECT_FALSE(RegisterLoginManager::AesEncryptToken({'s', 'h', 'o', 'r', 't'}, key));
    EXPECT_FALSE(RegisterLoginManager::AesEncryptToken({token.begin(), token.end()}, {'k'}));
    // Bytes are written as unsigned decimals joined by commas, so 200 stays 200 and does not turn
    // into -56.
    EXPECT_EQ(HTTPAPI::BytesText({7, 200, 0}), "7,200,0");
}

}  // namespace
}  // namespace qv::testing
