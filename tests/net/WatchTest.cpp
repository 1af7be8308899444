/*
 * Steps the connection watch and the launch logic by hand, with no real network and no real
 * waiting. The watch tests tick the engine in small steps over a network whose reachability they
 * set, then compare the number of probes and the list of reported modes. The launch tests simulate
 * a pause by moving a manual clock between the two pause calls, then look at which scene is
 * current. The managers must be woken before they are driven: the launch fixture does so itself,
 * while each watch test calls WakeUp first.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/scene/Layouts.h"
#include "frame/SceneManager.h"
#include "net/LaunchManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetworkManager.h"
#include "tests/net/HandFixture.h"

namespace qv::testing {
namespace {

using QVConstants::GameMod;

class WatchTest : public HandTest {
protected:
    // Listening starts before any test wakes the watch, so the first report is caught too.
    WatchTest() { heard->Listen({NotifType::ConnectionStatusChanged}); }

    NetworkManager& Watch() { return *NetworkManager::Instance(); }
    void Run(float seconds) {
        // Ticks of 10 ms let timers fire one after another as in play, where a single long tick
        // would put seconds into one frame.
        for (float t = 0; t < seconds; t += 0.01f) engine->Tick(0.01f);
    }
    // Gathers the reports since the fixture was built; nothing clears them, so later expectations
    // repeat the earlier modes.
    std::vector<GameMod> Reports() const {
        std::vector<GameMod> modes;
        for (const auto& n : heard->notes)
            if (n.Type == NotifType::ConnectionStatusChanged) modes.push_back(n.DataAs<GameMod>());
        return modes;
    }
};

TEST_F(WatchTest, ReportsOnlyChangesOfMode) {
    Watch().WakeUp();
    Run(0.5f);
    EXPECT_EQ(Reports(), std::vector{GameMod::online}) << "the first cycle always reports";
    Run(7);
    EXPECT_GE(network.probes, 3);
    EXPECT_EQ(Reports(), std::vector{GameMod::online}) << "reachable again is no change";
    // From here probes fail, and 3.5 seconds must be enough for the watch to notice and report it
    // once.
    network.reachable = false;
    Run(3.5f);
    EXPECT_EQ(Reports(), (std::vector{GameMod::online, GameMod::offline}));
}

TEST_F(WatchTest, AnOpenSocketStopsTheProbesAndAnExpectedLossIsKeptQuiet) {
    Watch().WakeUp();
    Run(1);
    Open();
    const int probes = network.probes;
    Run(8);
    EXPECT_EQ(network.probes, probes) << "nothing probes while the socket is open";

    // Set before the socket closes, because it is what makes the loss an expected one. The mode
    // still turns offline, but no report goes out.
    Watch().DisconnectForShop = true;
    network.made.back()->handlers.onClose();
    Run(5);
    EXPECT_EQ(Watch().GameMod, GameMod::offline);
    EXPECT_EQ(Reports(), std::vector{GameMod::online});
    EXPECT_FALSE(Watch().IsActive()) << "the watch stays off";
}

// A launch screen entered again over a socket that a refused login left open must not start probing beside it.
TEST_F(WatchTest, AFreshReportOverAnOpenSocketIsOnlineWithoutAProbe) {
    Watch().WakeUp();
    Run(0.5f);
    Open();
    // A probe would now fail and report offline, so a second online can only come from the open
    // socket. It also shows that a fresh report is sent even when the mode is unchanged.
    network.reachable = false;
    const int probes = network.probes;
    Watch().RequestFreshReport();
    Run(10);
    EXPECT_EQ(network.probes, probes);
    EXPECT_EQ(Reports(), (std::vector{GameMod::online, GameMod::online})) << "no false loss follows";
    EXPECT_FALSE(Watch().IsActive());
}

TEST_F(WatchTest, SwitchingOnStartsACycleAtOnceButNotASecondOne) {
    Watch().WakeUp();
    Run(0.5f);
    Watch().SetControl(false);
    Run(5);
    const int probes = network.probes;
    Watch().SetControl(true);
    // No tick has run since the switch, so the probe was started inside the call. Switching on
    // again must not start another.
    EXPECT_EQ(network.probes, probes + 1) << "the cycle started at once";
    Watch().SetControl(true);
    EXPECT_EQ(network.probes, probes + 1);
}

class LaunchOrderTest : public HandTest {
protected:
    LaunchOrderTest() {
        // An empty layout is enough for the scene change to the launch screen to succeed.
        engine->GetLayouts().Register("LaunchScene", [](Node&) {});
        LaunchManager::Instance()->WakeUp();
        Frames();
    }
    void PauseFor(double seconds) {
        LaunchManager::Instance()->OnPause(true);
        // The clock moves between the two calls, so the absence is exactly this long and the test
        // does not wait.
        clock.Advance(std::chrono::duration<double>(seconds));
        LaunchManager::Instance()->OnPause(false);
    }
    std::string Scene() const { return SceneManager::Instance()->CurrentScene; }
    ManualClock clock;
};

TEST_F(LaunchOrderTest, TheWakeUpRunsOnce) {
    Frames(5);
    // The count is checked first, so the second wake-up is compared with a watch that already has
    // its subscriptions.
    ASSERT_EQ(NetworkManager::Instance()->Subscriptions().size(), 3u) << "the store's wake-up woke the watch";
    const std::size_t lines = NetworkManager::Instance()->Subscriptions().size();
    LaunchManager::Instance()->WakeUp();
    Frames();
    EXPECT_EQ(NetworkManager::Instance()->Subscriptions().size(), lines);
    EXPECT_TRUE(LaunchManager::Instance()->IsInited());
}

TEST_F(LaunchOrderTest, AnAbsenceOfMoreThan600SecondsLaunchesAgain) {
    // One win takes the player out of the new-player rule, which would launch again after any
    // absence. Exactly 600 seconds is still short enough; 601 is not.
    UserDataManager::Instance()->Profile()->TotalWon = 1;
    PauseFor(600);
    EXPECT_NE(Scene(), "LaunchScene");
    EXPECT_EQ(NetworkManager::Instance()->GameMod, GameMod::offline);
    EXPECT_TRUE(NetworkManager::Instance()->IsActive());
    PauseFor(601);
    EXPECT_EQ(Scene(), "LaunchScene");
}

TEST_F(LaunchOrderTest, WhoCountsAsANewPlayer) {
    struct Row {
        int won, matches;
        bool again;
    };
    // A new player has no win and fewer than 3 matches: 0 wins with 2 matches launches again,
    // while a third match or a single win prevents it. The pause of 5 seconds is far below 600, so
    // the absence plays no part.
    for (const Row row : {Row{0, 2, true}, Row{0, 3, false}, Row{1, 0, false}}) {
        // Set anew for each row, since the first row leaves the launch scene behind.
        SceneManager::Instance()->CurrentScene = "MainScene";
        UserDataManager::Instance()->CompleteTutorial(static_cast<QVConstants::TutorialType>(1));
        QVProfile* profile = UserDataManager::Instance()->Profile();
        profile->TotalWon = row.won;
        profile->TotalMatch = row.matches;
        PauseFor(5);
        EXPECT_EQ(Scene() == "LaunchScene", row.again) << row.won << " wins, " << row.matches << " matches";
        // Launching again as a new player also drops the completed tutorials; otherwise they stay.
        EXPECT_EQ(UserDataManager::Instance()->CompletedTutorials().empty(), row.again);
    }
    UserDataManager::Instance()->SetProfile(nullptr);
    SceneManager::Instance()->CurrentScene = "MainScene";
    PauseFor(5);
    EXPECT_EQ(Scene(), "MainScene") << "without a profile only the absence counts";
}

TEST(LaunchScreen, CutsTheResolutionOfAWeakDevice) {
    EXPECT_FLOAT_EQ(LaunchSceneController::ResolutionScale(3000, 2000, 8), 2.0f / 3);
    EXPECT_FLOAT_EQ(LaunchSceneController::ResolutionScale(1000, 1100, 8), 0.5f);
    // This row is the full resolution that the others differ from. Lowering just one number, to
    // 3000, 1700 or 4, gives two thirds, and 1000 with 1100 gives a half.
    EXPECT_FLOAT_EQ(LaunchSceneController::ResolutionScale(6000, 2000, 8), 1);
    EXPECT_FLOAT_EQ(LaunchSceneController::ResolutionScale(6000, 1700, 8), 2.0f / 3);
    EXPECT_FLOAT_EQ(LaunchSceneController::ResolutionScale(6000, 2000, 4), 2.0f / 3);
}

}  // namespace
}  // namespace qv::testing
