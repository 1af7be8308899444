/*
 * Covers three small popups: retreat, lost connection and forced update. Each test makes its
 * popup, shows it and steps the simulated clock to the moments where something should have
 * changed. The retreat popup runs one of two callbacks and leaves, the connection popup only
 * blinks its lights, and the update popup opens a store address and stays.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "model/UserDataManager.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::PopupFixture;

using SmallPopupsTest = PopupFixture;

TEST_F(SmallPopupsTest, RetreatRunsTheChosenCallbackOnceAndSlidesAwayAsItsBackdropFades) {
    for (const char* button : {"Resume", "Retreat"}) {
        SCOPED_TRACE(button);
        std::vector<std::string> ran;
        auto& popup = Make<QVRetreatPopup>();
        // The callbacks write the names of their buttons, so the list can be compared with the
        // tapped button directly.
        popup.Init([&] { ran.push_back("Resume"); }, [&] { ran.push_back("Retreat"); });
        EXPECT_EQ(popup.BackImg->Opacity(), 0);
        popup.Show();
        finger->Seconds(0.6f);
        // The backdrop darkens after the dialog has arrived: the slide has ended by 0.6 seconds,
        // and the full 0.8 is reached by 1.05.
        EXPECT_EQ(popup.GetNode().Position().x, 0);
        finger->Seconds(0.45f);
        EXPECT_FLOAT_EQ(popup.BackImg->Opacity(), 0.8f);
        EXPECT_THAT(Faults(), IsEmpty());

        finger->Tap(std::string("RetreatPopup/") + button);
        // A tap that still lands while it leaves must not resume or give up a second time.
        (std::string(button) == "Resume" ? popup.ResumeBtn : popup.RetreatBtn)->Get<Button>()->OnClick(PointerEvent{});
        EXPECT_THAT(ran, ElementsAre(button));
        finger->Seconds(0.3f);
        // Measured halfway through the leaving: strictly between 0 and 0.8, so the backdrop fades
        // and doesn't vanish in one step.
        const float fading = popup.BackImg->Opacity();
        EXPECT_GT(fading, 0);
        EXPECT_LT(fading, 0.8f);
        finger->Seconds(0.6f);
        EXPECT_FALSE(Shown("RetreatPopup"));
    }
}

TEST_F(SmallPopupsTest, RetreatThatLeavesBeforeItHasArrivedNeverDarkens) {
    auto& popup = Make<QVRetreatPopup>();
    popup.Init({}, {});
    popup.Show();
    finger->Seconds(0.2f);
    // At 0.2 seconds the dialog is still sliding in. Leaving now must also call off the darkening
    // that would have followed, and both callbacks are empty, so there is nothing to run.
    popup.ResumeClicked();
    finger->Seconds(0.5f);
    EXPECT_EQ(popup.BackImg->Opacity(), 0);
}

TEST_F(SmallPopupsTest, NoConnectionLightsComeOnInTurnAndGoOutInReverseEveryFourTenths) {
    auto& popup = Make<QVNoConnectionPopup>();
    popup.Show();
    EXPECT_EQ(finger->TextOf("NoConnectionPopup/Text1"), "CONNECTION LOST");
    EXPECT_EQ(finger->TextOf("NoConnectionPopup/Text2"), "TRYING TO RECONNECT...");
    ASSERT_EQ(popup.Lights.size(), 2u);
    struct Step {
        float at;  // seconds since it opened, once the light's fade has ended
        float first, second;
    };
    // Four states of 0.4 seconds make a round of 1.6, so the lights at 1.9 equal those at 0.3. The
    // table runs almost two rounds to show that it repeats.
    const Step steps[] = {{0.3f, 0, 0}, {0.7f, 1, 0}, {1.1f, 1, 1}, {1.5f, 1, 0},
                          {1.9f, 0, 0}, {2.3f, 1, 0}, {2.7f, 1, 1}, {3.1f, 1, 0}};
    float now = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.at);
        // The steps hold times since opening, so the clock moves by the difference: from 0.3 to
        // 0.7 is 0.4 seconds.
        finger->Seconds(step.at - now);
        now = step.at;
        EXPECT_NEAR(popup.Lights[0]->Opacity(), step.first, 0.01f);
        EXPECT_NEAR(popup.Lights[1]->Opacity(), step.second, 0.01f);
    }
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(SmallPopupsTest, UpdateOpensTheServersStorePageAndStaysOpen) {
    UserDataManager::Instance()->Params.emplace().AndroidStoreUrl = "https://store.example/quorvex";
    auto& popup = Make<QVForceUpdatePopup>();
    popup.Show();
    finger->Seconds(0.7f);
    EXPECT_EQ(finger->TextOf("ForceUpdatePupup/Text1"), "A NEW VERSION IS OUT!");
    EXPECT_THAT(Faults(), IsEmpty());
    finger->Tap("ForceUpdatePupup/Update");
    // The second tap must open the page again, since a player may come back from the store without
    // having updated.
    finger->Tap("ForceUpdatePupup/Update");
    finger->Seconds(1);
    EXPECT_THAT(opener.opened, ElementsAre("https://store.example/quorvex", "https://store.example/quorvex"));
    EXPECT_TRUE(Shown("ForceUpdatePupup"));
    EXPECT_FALSE(popup.CanClose());
}

TEST_F(SmallPopupsTest, UpdateWithoutAnAddressOpensNothing) {
    auto& popup = Make<QVForceUpdatePopup>();
    popup.Show();
    finger->Seconds(0.7f);
    // The first click comes before this test has filled Params, the second with Params that hold
    // no address. Neither may reach the opener.
    popup.UpdateClicked();
    UserDataManager::Instance()->Params.emplace();
    popup.UpdateClicked();
    EXPECT_THAT(opener.opened, IsEmpty());
}

}  // namespace
}  // namespace qv
