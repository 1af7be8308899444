/*
 * Checks the battle page's idle hints, the claim of a promo video and the back key under a popup
 * that cannot close. The page talks through notifications: a test posts one to play the claim, and
 * a small behaviour placed in the scene records the ones the page sends. Idle stretches move the
 * device clock and the frames together, while waits for animations run frames alone.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/NotifType.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/QVPopupBase.h"
#include "frame/TooltipData.h"
#include "menu/QVPageView.h"
#include "net/AdManager.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

/// Writes down the hints the page asks the tooltip to show, and when it asks to hide them.
class HintWatch : public QVBaseBehaviour {
public:
    std::vector<std::string> shown;
    int hidden = 0;
    // Hints are recorded only from the moment the watch wakes, so it has to be in the scene before
    // the idle wait under test begins.
    void Awake() override {
        subscribeNotification(NotifType::ShowToolTip,
                              [this](const Notification& n) { shown.push_back(n.DataAs<TooltipData>().Title); });
        subscribeNotification(NotifType::HideToolTip, [this](const Notification&) { ++hidden; });
    }
};

class BattlePage : public MenuFixture {
protected:
    /// Moves the device clock and the frames on together.
    void Wait(float seconds) {
        // Steps of a tenth keep clock and frames close together throughout, instead of letting one
        // jump ahead by the whole wait. A wait that is no multiple of 0.1 s runs on to the next
        // step.
        for (float gone = 0; gone < seconds; gone += 0.1f) {
            clock.Advance(std::chrono::milliseconds(100));
            finger->Seconds(0.1f);
        }
    }
    HintWatch& Watch() { return stage->Scene().AddChild("Watch").Add<HintWatch>(); }
};

TEST_F(BattlePage, AfterFourIdleSecondsItShowsOneHintAndTheNextTouchLetsTheOtherFollow) {
    Open();
    HintWatch& watch = Watch();
    Battle().AddFreeTimeTooltipData({"First", "", {}, 300});
    Battle().AddFreeTimeTooltipData({"Second", "", {}, 300});
    Battle().AddFreeTimeTooltipData({"Second", "again", {}, 300});
    // The two hints titled Second count as one although their texts differ: the title alone tells
    // hints apart.
    ASSERT_EQ(Battle().FreeTimeTooltips()->size(), 2u);
    Wait(3.8f);
    EXPECT_TRUE(watch.shown.empty());
    Wait(0.5f);
    // The remembered index starts at the first hint, so the second comes first.
    EXPECT_EQ(watch.shown, std::vector<std::string>{"Second"});
    // Six more idle seconds bring nothing, because one idle spell shows one hint. Only the touch
    // below starts a new spell.
    Wait(6);
    EXPECT_EQ(watch.shown.size(), 1u);
    finger->TapAt({540, 1000});
    Wait(4.3f);
    EXPECT_EQ(watch.shown, (std::vector<std::string>{"Second", "First"}));

    // Leaving the page takes the shown hint down, and the count starts again on return.
    Scene().PageView->PageSelected(2);
    finger->Seconds(0.6f);
    EXPECT_EQ(watch.hidden, 1);
    Scene().PageView->PageSelected(1);
    // This wait covers the page change. Counted after it, 3.5 s are too short for a hint and 4.5 s
    // bring the third.
    finger->Seconds(0.6f);
    Wait(3.5f);
    EXPECT_EQ(watch.shown.size(), 2u);
    Wait(1);
    EXPECT_EQ(watch.shown.size(), 3u);

    // Removal goes by title as well, so the other text and the zero do not keep First in the list.
    Battle().DeleteFreeTimeTooltipData({"First", "other text", {}, 0});
    EXPECT_EQ(Battle().FreeTimeTooltips()->size(), 1u);
}

TEST_F(BattlePage, AWatchedPromoVideoIsClaimedAndItsCoinsFlyIn) {
    Profile().Coin = 100;
    Profile().VideoPromo = VideoPromoData{};
    Open();
    ASSERT_TRUE(finger->Exists("BattlePage/VideoPromoBtn"));
    finger->Tap("BattlePage/VideoPromoBtn");
    finger->Seconds(0.4f);
    EXPECT_TRUE(Scene().MainLoadingLayout->IsActiveSelf());
    // Reports the end of the ad by hand, which takes the loading layout down again.
    AdManager::Instance()->DidCompleteRewardedVideo();
    finger->Seconds(0.4f);
    EXPECT_FALSE(Scene().MainLoadingLayout->IsActiveSelf());

    // The profile already holds 600 when the notification goes out, yet the header must stay at
    // 100 until coins land. A header redrawn straight from the profile would fail in the first
    // frames.
    Profile().Coin = 600;
    Profile().VideoPromo.reset();
    Post(NotifType::VideoPromoClaimed, Json::parse(R"({"delta_coin": 500, "coin": 600})"));
    for (int frame = 1; frame <= 3; ++frame) {
        finger->Frames(1);
        EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "100")
            << "the coins count up as they land, frame " << frame;
    }
    finger->Seconds(5);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "600");
    EXPECT_TRUE(finger->Exists("BattlePage/BattleActive"));
}

// The back key has three ways to go wrong here: closing the popup, bringing up an AlertPopup, or
// changing the page. None may happen.
TEST_F(BattlePage, APopupThatCannotCloseSwallowsTheBackKey) {
    Open();
    // Without a close mark a popup cannot be closed.
    Scene().Popups->AddChild("Stuck").Add<QVPopupBase>().Setup();
    finger->Frames();
    finger->Back();
    finger->Seconds(1);
    // Looked up again after the wait rather than kept from before, since a popup that did close
    // would leave a dangling pointer.
    Node* stuck = Scene().Popups->Find("Stuck");
    ASSERT_NE(stuck, nullptr);
    EXPECT_FALSE(stuck->IsDestroying());
    EXPECT_FALSE(finger->Exists("AlertPopup"));
    EXPECT_EQ(Scene().PageView->GetPage(), 1);
}

}  // namespace
}  // namespace qv::testing
