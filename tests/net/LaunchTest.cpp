/*
 * Runs the whole launch against a live test server: first registration, a cached second start, a
 * wiped device, unknown credentials, and a server that stops and returns. Each test launches,
 * waits with RunUntil for a scene, a screen state or a notification, and then reads the store, the
 * requests asked or the log. Restart() begins a new run of the game while the server keeps what it
 * knows, which is how a later launch can meet an earlier player.
 */
#include <gtest/gtest.h>

#include "model/LoginInfo.h"
#include "model/UserDataManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetworkManager.h"
#include "net/PNManager.h"
#include "net/WSAPI.h"
#include "tests/support/NetFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

class LaunchTest : public NetTest {
protected:
    UserDataManager& Store() { return *UserDataManager::Instance(); }

    bool ReachesMainScene() {
        return RunUntil([this] { return CurrentScene() == "MainScene"; });
    }
    // Counts requests for the listed sets by a piece of their URL. "/params" is not among them,
    // and "/group_params" does not contain it, so a start that asks only for the parameters still
    // counts as 0.
    int CatalogueRequests() const {
        int count = 0;
        for (const auto& url : http->asked)
            for (const char* set : {"/arenas", "/items", "/skill_levels", "/products", "/leagues", "/boxes",
                                    "/db_rewards", "/group_params"})
                count += url.find(set) != std::string::npos;
        return count;
    }
};

TEST_F(LaunchTest, NewDeviceRegistersByNicknameAndTheNextStartAsksNothing) {
    heard->Listen({NotifType::ConnectionStatusChanged, NotifType::LoggedIn, NotifType::ProfileReceived});
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
    EXPECT_EQ(Controller()->Status(), "") << "the status line gives way to the nickname entry";

    Controller()->SubmitNickname("   ");
    // Gives a wrongly accepted blank name time to take the entry away.
    RunFor(1.5f);
    EXPECT_TRUE(Controller()->NicknameShown()) << "a blank nickname is ignored";

    Controller()->SubmitNickname("  Quick Fox  ");
    EXPECT_FALSE(Controller()->NicknameShown());
    ASSERT_TRUE(ReachesMainScene());
    ASSERT_TRUE(Store().Profile());
    EXPECT_EQ(Store().Profile()->Nickname, "Quick Fox");
    EXPECT_TRUE(Store().IsRegistered());
    EXPECT_TRUE(WSAPI::Instance()->LoggedIn);
    EXPECT_TRUE(PNManager::Instance()->IsInitialized());
    // No league was known on this new device, so the first profile supplies it.
    EXPECT_EQ(Store().LastLeagueId(), Store().Profile()->League);
    EXPECT_GT(CatalogueRequests(), 0);
    EXPECT_EQ(heard->Count(NotifType::ConnectionStatusChanged), 1) << "one report: none to online";

    Restart();
    Launch();
    ASSERT_TRUE(ReachesMainScene());
    // The count was above 0 before the restart, so the list of requests has to begin empty with
    // each run for this to hold.
    EXPECT_EQ(CatalogueRequests(), 0) << "every set is current in the cache";
    EXPECT_EQ(Store().Profile()->Nickname, "Quick Fox");
    // The bare word matches both "/register" and "/pre_register", so neither the registration nor
    // the device check may be asked.
    for (const auto& url : http->asked) EXPECT_EQ(url.find("register"), std::string::npos) << url;
}

TEST_F(LaunchTest, AKnownDeviceIsFoundByTheDeviceCheckAfterItsDataIsWiped) {
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
    Controller()->SubmitNickname("Owl");
    ASSERT_TRUE(ReachesMainScene());
    // Copied out, because the wipe below discards the stored credentials.
    const std::string uid = *Store().LoginCredentials()->UId;

    Store().DeleteAllData();
    Restart();
    Launch();
    // No nickname is submitted in this run: if the device check failed to recognise the device,
    // the launch would stop at the entry and this wait would fail.
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_EQ(*Store().LoginCredentials()->UId, uid);
    EXPECT_EQ(Store().Profile()->Nickname, "Owl");
}

TEST_F(LaunchTest, UnknownCredentialsAreForgottenAndTheLaunchStartsAgainAsANewDevice) {
    // No launch has run yet, so the test wakes the store itself before writing to it. The restart
    // then makes the launch meet the credentials as stored ones.
    Store().WakeUp({});
    Store().SetLoginCredentials(Credentials("no-such-player", "0123456789abcdef"));
    Restart();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }))
        << "the re-entered launch screen got a fresh report and found an unregistered device";
    EXPECT_FALSE(Store().IsRegistered());
    Controller()->SubmitNickname("Late Bird");
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_FALSE(NetworkManager::Instance()->IsProbing()) << "the new login went over the socket that stayed open";
}

TEST_F(LaunchTest, ServerDownShowsOfflineAndTheLaunchGoesOnWhenItComesBack) {
    StopServer();
    Launch();
    // The server starts again only after the screen has reported it gone; started sooner, it could
    // be back before the launch noticed.
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->Status() == LaunchSceneController::Offline; }));
    StartServer();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
}

TEST_F(LaunchTest, ServerDyingAfterTheLoginReportsOfflineAndTheNextReportLogsInAgain) {
    heard->Listen({NotifType::ConnectionStatusChanged, NotifType::LoggedIn});
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
    Controller()->SubmitNickname("Stayer");
    // Waits for the login and not for the main scene, so the server may die while the launch is
    // still under way.
    ASSERT_TRUE(RunUntil([this] { return heard->Count(NotifType::LoggedIn) == 1; }));
    StopServer();
    ASSERT_TRUE(RunUntil([this] {
        // Null until a first report has been heard. The latest report is what counts, since an
        // online one comes before the offline one.
        const Notification* last = heard->Last(NotifType::ConnectionStatusChanged);
        return last && last->DataAs<QVConstants::GameMod>() == QVConstants::GameMod::offline;
    }));
    EXPECT_FALSE(WSAPI::Instance()->LoggedIn);
    StartServer();
    // The scene alone could already be the main one from before the loss, so the new login is
    // required too. The nickname is not asked for again, as the device is registered by now.
    ASSERT_TRUE(RunUntil([this] { return CurrentScene() == "MainScene" && WSAPI::Instance()->LoggedIn; }));
}

TEST_F(LaunchTest, NoTokenOrSessionKeyReachesTheLog) {
    heard->Listen({NotifType::LoggedIn});
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
    Controller()->SubmitNickname("Quiet");
    ASSERT_TRUE(ReachesMainScene());
    const std::string token = *Store().LoginCredentials()->Token;
    const std::string sessionKey = heard->Last(NotifType::LoggedIn)->DataAs<LoginInfo>().SessionKey;
    // An empty string is found in any line, so the searches below mean something only with real
    // values.
    ASSERT_FALSE(token.empty());
    ASSERT_FALSE(sessionKey.empty());

    // A login answer cut in the middle fails to parse, which must not show its text either.
    WSAPI::Instance()->ParseMessage(R"({"r":"login","e":"","d":{"uid":"u","sk":")" + sessionKey);
    // Shows first that login answers are logged at all; otherwise the two checks for absence would
    // pass on a silent log.
    EXPECT_FALSE(LinesWith("WSAPI Received -> {\"r\":\"login\"").empty()) << "the login answer is logged";
    EXPECT_TRUE(LinesWith(token).empty());
    EXPECT_TRUE(LinesWith(sessionKey).empty());
}

}  // namespace
}  // namespace qv::testing
