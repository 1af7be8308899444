/*
 * Tests the launch screen as its registered layout builds it, on HandTest's network, where the
 * test decides whether probes succeed and no HTTP is available. Frames are ticked by hand, so
 * slides and status changes are checked after a known stretch of game time. The tests either call
 * the controller directly or post the notifications that a login would bring, then read the result
 * from the nodes or from UserDataManager.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "engine/core/Clock.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "model/LoginInfo.h"
#include "net/LaunchSceneController.h"
#include "net/NetLayouts.h"
#include "net/NetTexts.h"
#include "net/NetworkManager.h"
#include "tests/net/HandFixture.h"
#include "tests/support/OffscreenStage.h"

namespace qv::testing {
namespace {

using QVConstants::GameMod;

class LaunchScreenTest : public HandTest {
protected:
    LaunchScreenTest() {
        // Set before the screen is built, so that its very first probe already fails.
        network.reachable = false;
        // Build() finds a layout by its key, so the layouts must be registered first. The
        // controller belongs to the built scene; the fixture only points at it.
        RegisterNetLayouts(engine->GetLayouts());
        Node* built = engine->GetLayouts().Build(LaunchSceneController::AssetKey, engine->AddScene("launch"));
        controller = built->GetInChildren<LaunchSceneController>();
    }
    // Each pass is one frame of 1/60 s and at least 1 ms of real time, so 3000 passes cover 50 s
    // of game time. The sleep gives work outside the frames a chance to finish, and the last call
    // to `done` judges the state after the final frame.
    bool RunUntil(const std::function<bool()>& done) {
        for (int i = 0; i < 3000 && !done(); ++i) {
            Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return done();
    }
    // Ticks without sleeping: Run(2) is about 120 frames and takes far less than two real seconds.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) Frames(1);
    }
    LaunchSceneController* controller = nullptr;
};

TEST_F(LaunchScreenTest, TheLayoutWiresTheControllerAndItsStatusLine) {
    ASSERT_TRUE(controller);
    EXPECT_TRUE(controller->StatusText && controller->StatusPanel && controller->Mask && controller->Button &&
                controller->NicknameField && controller->Popups);
    Frames(2);
    EXPECT_EQ(controller->StatusText->GetText(), NetTexts::UpperText(LaunchSceneController::Checking));
    Run(2);
    EXPECT_EQ(controller->Status(), LaunchSceneController::Offline) << "the probe found nothing";
    EXPECT_EQ(controller->Button->Position().x, -1080) << "the entry waits off the screen";
}

TEST_F(LaunchScreenTest, TheNicknameEntrySlidesInAndComesBackWithItsTextWhenRegistrationFails) {
    Run(0.5f);
    // Opened directly, since with no server the launch would not get as far as asking for a
    // nickname.
    controller->NicknameAnim();
    Run(1.2f);
    // The slide has to land on its end values, as EXPECT_FLOAT_EQ forgives only rounding.
    EXPECT_FLOAT_EQ(controller->Mask->Position().x, -380);
    EXPECT_FLOAT_EQ(controller->Button->Position().x, 170);
    EXPECT_FLOAT_EQ(controller->Mask->Size().x, 700);

    // U+00A0 and U+3000 are spaces outside ASCII, which a trim that knows only ASCII blanks would
    // take for a name.
    for (const char* blank : {"  ", "\u00A0\u00A0", "\u3000", " \u3000\t"}) {
        controller->NicknameField->SetValue(blank);
        controller->NicknameSetted();
        EXPECT_TRUE(controller->NicknameShown()) << "blank text is ignored: " << blank;
    }
    controller->NicknameField->SetValue("\u3000Kite\u00A0");
    controller->NicknameSetted();
    EXPECT_FALSE(controller->NicknameShown());
    // No server answers here, so the registration fails.
    ASSERT_TRUE(RunUntil([this] { return controller->NicknameShown(); }));
    EXPECT_EQ(controller->NicknameLine(), LaunchSceneController::RegisterFailed);
    // The entry returns with the trimmed name, without the wide space before it and the no-break
    // space after it.
    EXPECT_EQ(controller->NicknameField->Value(), "Kite");
    EXPECT_EQ(controller->NicknameError->GetText(), NetTexts::Text(LaunchSceneController::RegisterFailed));

    // The server comes back while the entry waits: the line that says it is gone goes, and the entry stays.
    EXPECT_EQ(controller->Status(), LaunchSceneController::Offline);
    // Only probes made from now on succeed. No socket is opened, so the change on the screen comes
    // from the probe alone.
    network.reachable = true;
    ASSERT_TRUE(RunUntil([this] { return controller->Status().empty(); }));
    EXPECT_TRUE(controller->NicknameShown());
    EXPECT_FALSE(controller->StatusPanel->IsActiveSelf());
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

TEST_F(LaunchScreenTest, TheLoginMeasuresTheServersClockAndTheProfileKeepsAKnownLeague) {
    // The device's clock stands at 1600000030 s and the login says 1600000000, so the difference
    // kept is 30: positive when the device is ahead of the server.
    ManualClock clock(1'600'000'030'000);
    Frames(2);
    NotificationCenter::Post(nullptr, NotifType::LoggedIn, LoginInfo(Json{{"uid", "u"}, {"timestamp", "1600000000"}}));
    Frames(2);
    EXPECT_DOUBLE_EQ(UserDataManager::Instance()->ServerDeltaTimeSec, 30);

    // League 4 is already known, so a profile in league 2 must not overwrite it. On a new device
    // the profile's league is taken, as LaunchTest checks.
    UserDataManager::Instance()->SetLastLeagueId(4);
    auto profile = std::make_shared<QVProfile>();
    profile->League = 2;
    NotificationCenter::Post(nullptr, NotifType::ProfileReceived, profile);
    Frames(2);
    EXPECT_EQ(UserDataManager::Instance()->LastLeagueId(), 4);
    EXPECT_EQ(UserDataManager::Instance()->Profile()->League, 2) << "the profile is stored";
}

}  // namespace
}  // namespace qv::testing
