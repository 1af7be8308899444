/*
 * Drives the launch, login and pause paths while sockets or HTTP requests fail on purpose, and
 * checks what the screen shows and that the game recovers. Socket failures come from `fault`,
 * which the ScriptedNetwork reads through a pointer whenever a socket is made; HTTP failures are
 * queued in `http->canned` by request path. A test therefore sets its fault before the step that
 * makes the socket or the request, waits for the visible effect, then lifts the fault and expects
 * the same running launch to finish.
 */
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "model/UserDataManager.h"
#include "net/LaunchSceneController.h"
#include "net/NetworkManager.h"
#include "net/WSAPI.h"
#include "tests/net/ScriptedNetwork.h"
#include "tests/support/NetFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

HttpResponse Status500() {
    return {false, 500, "<html>Internal Server Error</html>", "HTTP response code said error"};
}
// Status and transport both report success here, so only the body can tell the caller that this is
// not an answer it can use.
HttpResponse HtmlPage() {
    return {true, 200, "<!DOCTYPE html><html><body>Welcome</body></html>", ""};
}

class FaultTest : public NetTest {
protected:
    FaultTest() {
        // The hook has to be set before Restart(), so that the device built there gets the wrapped
        // network. The wrapper takes over the real network but only points at `fault`: a new value
        // acts on the next socket made, not on one already open.
        shapeDevice = [this](Device& d) {
            d.network = std::make_unique<ScriptedNetwork>(std::move(d.network), &fault);
        };
        Restart();
    }

    UserDataManager& Store() { return *UserDataManager::Instance(); }
    // Controller() is asked for anew on each pass and may be null, since the launch scene comes
    // and goes while the frames run.
    bool ShowsNickname() {
        return RunUntil([this] { return Controller() && Controller()->NicknameShown(); });
    }
    bool ShowsStatus(const char* key) {
        return RunUntil([this, key] { return Controller() && Controller()->Status() == key; });
    }
    // Both conditions are needed: the main scene can stay up while the socket is closed, as it
    // does after a short pause.
    bool ReachesMainScene() {
        return RunUntil([this] { return CurrentScene() == "MainScene" && WSAPI::Instance()->LoggedIn; });
    }
    /// A registered device, so that the launch goes straight to the login.
    void Register() {
        // Registration needs an honest socket, so a test sets its own fault only after this
        // returns. A failed ASSERT leaves this helper but not the test that called it.
        fault = SocketFault::none;
        Launch();
        ASSERT_TRUE(ShowsNickname());
        Controller()->SubmitNickname("Faulty");
        ASSERT_TRUE(ReachesMainScene());
        Restart();
    }

    SocketFault fault = SocketFault::none;
};

// Each fault shows on the screen, and the launch then finishes once the fault is gone.
struct LoginFault {
    const char* name;
    SocketFault socket;
    /// What the launch screen shows while the fault lasts.
    const char* status;
};

class SocketFaultTest : public FaultTest, public ::testing::WithParamInterface<LoginFault> {};

TEST_P(SocketFaultTest, ShowsOfflineAndLogsInOnceTheFaultIsGone) {
    Register();
    fault = GetParam().socket;
    Launch();
    ASSERT_TRUE(ShowsStatus(GetParam().status)) << GetParam().name;
    EXPECT_NE(CurrentScene(), "MainScene");
    // Nothing is restarted here: the launch already under way has to make a new socket by itself,
    // and that one is real.
    fault = SocketFault::none;
    EXPECT_TRUE(ReachesMainScene()) << GetParam().name;
    EXPECT_TRUE(Store().IsRegistered()) << "no fault but unknown credentials forgets them";
}

INSTANTIATE_TEST_SUITE_P(
    Faults, SocketFaultTest,
    ::testing::Values(LoginFault{"refused socket", SocketFault::refuse, LaunchSceneController::Offline},
                      LoginFault{"silent server", SocketFault::silent, LaunchSceneController::Offline},
                      LoginFault{"login refused", SocketFault::refuseLogin, LaunchSceneController::Offline}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in a parameter's name, so
        // "refused socket" becomes "refused_socket".
        std::string name = info.param.name;
        std::ranges::replace(name, ' ', '_');
        return name;
    });

TEST_F(FaultTest, GarbageFramesAreDroppedOneByOneAndTheLaunchGoesOn) {
    Register();
    fault = SocketFault::garbage;
    Launch();
    ASSERT_TRUE(ReachesMainScene());
    // One of the rubbish frames is a `my_profile` message with text where the coins belong; the
    // registered nickname surviving shows that it did not replace the profile.
    EXPECT_EQ(Store().Profile()->Nickname, "Faulty") << "no rubbish reached the profile";
    EXPECT_FALSE(LinesWith("On message error").empty());
    EXPECT_TRUE(LinesWith("502 Bad Gateway").empty()) << "a frame that is not a message is logged by its size";
}

TEST_F(FaultTest, CatalogueAnswersThatFailAreTriedAgain) {
    // The two bad answers for "/params" differ in kind, an HTTP error and then a success with a
    // useless body, and both must lead to another try.
    http->canned.push_back({"/params", Status500()});
    http->canned.push_back({"/params", HtmlPage()});
    http->canned.push_back({"/items", HtmlPage()});
    Launch();
    ASSERT_TRUE(ShowsStatus(LaunchSceneController::Offline)) << "the screen says why it waits";
    ASSERT_TRUE(ShowsNickname());
    EXPECT_FALSE(LinesWith("Handler Error: ").empty());
    EXPECT_TRUE(Store().Items()) << "the set that failed came on a later try";

    // The group parameters fail after the login: asked again over the same socket, with no second login.
    heard->Listen({NotifType::LoggedIn});
    // Queued before the nickname is submitted, because the submission sets off the login that this
    // request follows.
    http->canned.push_back({"/group_params", Status500(), 2});
    Controller()->SubmitNickname("Patient");
    ASSERT_TRUE(ShowsStatus(LaunchSceneController::Offline));
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_EQ(heard->Count(NotifType::LoggedIn), 1);
    EXPECT_FALSE(NetworkManager::Instance()->IsProbing());
}

TEST_F(FaultTest, AFailedDeviceCheckLeadsToTheNicknameAndAFailedRegistrationBringsItBack) {
    http->canned.push_back({"/pre_register", Status500()});
    Launch();
    ASSERT_TRUE(ShowsNickname());
    // Queued only once the entry is up, so that the device check is over and this answer meets the
    // registration.
    http->canned.push_back({"/register", HtmlPage()});
    Controller()->SubmitNickname("Second Try");
    // Submitting hides the entry at once, so seeing it here means that it came back after the
    // failure.
    ASSERT_TRUE(RunUntil([this] { return Controller()->NicknameShown(); }));
    EXPECT_EQ(Controller()->NicknameLine(), LaunchSceneController::RegisterFailed);
    EXPECT_FALSE(Store().IsRegistered());
    Controller()->SubmitNickname("Second Try");
    ASSERT_TRUE(ReachesMainScene());
    EXPECT_EQ(Store().Profile()->Nickname, "Second Try");
}

TEST_F(FaultTest, AForcedUpdateHoldsTheLaunch) {
    appVersion = "0.9.0";
    // The version is set before the restart, so that the game starts as 0.9.0.
    Restart();
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->ForceUpdateShown(); }));
    // Time for a launch that wrongly went on to show the nickname entry or change the scene;
    // without it the checks below could pass too early.
    RunFor(10);
    EXPECT_FALSE(Controller()->NicknameShown());
    EXPECT_EQ(CurrentScene(), "LaunchScene");
}

TEST_F(FaultTest, TheServerFailingAtEachStepOfTheLaunchEndsOnAUsableScreen) {
    // Each row's request finds the server gone for as long as the row lasts.
    struct Row {
        const char* step;
        /// What the screen shows meanwhile.
        std::function<bool(LaunchSceneController&)> shows;
    };
    const auto checking = [](LaunchSceneController& c) { return c.Status() == LaunchSceneController::Checking; };
    const auto nickname = [](LaunchSceneController& c) { return c.NicknameShown(); };
    const std::vector<Row> rows{
        {"/params", checking},
        {"/items", checking},
        {"/pre_register", nickname},
        {"/check_device", nickname},
        {"/group_params", [](LaunchSceneController& c) { return c.Status() == LaunchSceneController::Offline; }},
    };
    for (const Row& row : rows) {
        Restart();
        // Sets kept from the row before would not be requested again, and the row's failure would
        // then never be met. The second restart begins from the emptied store.
        Store().DeleteAllData();
        Restart();
        // Status 0 stands for no HTTP answer at all, and -1 keeps the failure in place until the
        // list is cleared below.
        http->canned.push_back({row.step, {false, 0, "", "Couldn't connect to server"}, -1});
        Launch();
        // This request comes only after the login, so the row must first get past the nickname,
        // unless the device check already did.
        if (std::string(row.step) == "/group_params") {
            ASSERT_TRUE(RunUntil(
                [this] { return WSAPI::Instance()->LoggedIn || (Controller() && Controller()->NicknameShown()); }));
            if (Controller()->NicknameShown()) Controller()->SubmitNickname("Patient");
        }
        // Counts requests to any path: with 7 asked so far, the wait ends at 10 or more, which a
        // launch that had given up would not reach.
        const std::size_t before = http->asked.size();
        ASSERT_TRUE(RunUntil([&] {
            return Controller() && row.shows(*Controller()) && http->asked.size() > before + 2;
        })) << row.step
            << ": the screen says so and keeps trying";
        EXPECT_NE(CurrentScene(), "MainScene");
        http->canned.clear();
        // The server knows this device after the first row: the device check may spare the nickname.
        ASSERT_TRUE(RunUntil([this] {
            return CurrentScene() == "MainScene" || (Controller() && Controller()->NicknameShown());
        })) << row.step;
        if (CurrentScene() != "MainScene") Controller()->SubmitNickname("Patient");
        ASSERT_TRUE(ReachesMainScene()) << row.step;
    }
}

class PauseTest : public FaultTest {
protected:
    void Pause(double seconds) {
        // The clock moves only between the two calls, so the engine sees a pause of that length
        // while the test waits for nothing.
        engine->SetPaused(true);
        clock.Advance(std::chrono::duration<double>(seconds));
        engine->SetPaused(false);
    }
    ManualClock clock;
};

TEST_F(PauseTest, AShortPauseOfAWinnerReconnectsAndALongOneLaunchesAgain) {
    heard->Listen({NotifType::ConnectionStatusChanged});
    Launch();
    ASSERT_TRUE(ShowsNickname());
    Controller()->SubmitNickname("Winner");
    ASSERT_TRUE(ReachesMainScene());
    // This win is what separates the player from the newcomer in the next test, whom the same five
    // seconds send back to the launch.
    Store().Profile()->TotalWon = 1;

    const int reports = heard->Count(NotifType::ConnectionStatusChanged);
    Pause(5);
    // The closed socket reports offline, and the watch's next probe online.
    ASSERT_TRUE(RunUntil([this, reports] {
        return heard->Count(NotifType::ConnectionStatusChanged) > reports &&
               heard->Last(NotifType::ConnectionStatusChanged)->DataAs<QVConstants::GameMod>() ==
                   QVConstants::GameMod::online;
    }));
    EXPECT_EQ(CurrentScene(), "MainScene");
    // Online in the report above means that a probe reached the server, which does not require an
    // open socket.
    EXPECT_FALSE(WSAPI::Instance()->isConnected) << "the pause closed the socket";

    Pause(601);
    // No frame runs between the resume and this check, so the scene has to change within the
    // resume itself.
    EXPECT_EQ(CurrentScene(), "LaunchScene");
    EXPECT_TRUE(ReachesMainScene()) << "the launch ran again from its start";
}

TEST_F(PauseTest, ANewPlayerLosesTheTutorialStepsAndLaunchesAgainAfterAShortPause) {
    Launch();
    ASSERT_TRUE(ShowsNickname());
    Controller()->SubmitNickname("Newcomer");
    ASSERT_TRUE(ReachesMainScene());
    // One completed step is enough to show that the pause empties the list.
    Store().CompleteTutorial(static_cast<QVConstants::TutorialType>(1));
    Pause(5);
    EXPECT_TRUE(Store().CompletedTutorials().empty());
    EXPECT_EQ(CurrentScene(), "LaunchScene");
    EXPECT_TRUE(ReachesMainScene());
}

}  // namespace
}  // namespace qv::testing
