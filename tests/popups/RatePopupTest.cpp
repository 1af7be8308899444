/*
 * Tests the rating popup from tap to aftermath: the stars lit, the stored count that decides the
 * next ask, the thanks text and whether the store page opens. Both answers are final, so a first
 * star blocks later stars and closing, and closing blocks a late star. The tests step through the
 * popup's timed phases with the finger and read the results from the preferences and the recorded
 * opener.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "popups/RatePopup/RatePopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* StorePageAddress = "https://store.example/quorvex";

struct RatePopupTest : testing::PopupFixture {
    RatePopupTest() {
        Store().Params.emplace().AndroidStoreUrl = StorePageAddress;
        Store().SetProfile(QVProfile{});
        // Thirty matches is the base for the next ask: closing stores 30 + 25 = 55.
        Store().Profile()->TotalMatch = 30;
    }
    RatePopup& Open() {
        RatePopup& popup = Make<RatePopup>();
        popup.Show();
        finger->Seconds(0.5f);
        return popup;
    }
    int LitStars(const RatePopup& popup) const {
        int lit = 0;
        for (const Ref<Node>& star : popup.StarSprites) lit += star->IsActiveSelf() ? 1 : 0;
        return lit;
    }
    // Reads 5 when nothing is stored yet, while -1 means the question is settled for good.
    int NextAsk() const { return preferences.GetInt("app_rated", 5); }
};

TEST_F(RatePopupTest, AStarLightsUpToItThanksAndSendsOnlyThreeOrMoreToTheStore) {
    // The values 2 and 3 lie on either side of the threshold for the store page.
    for (int stars : {1, 2, 3, 5}) {
        SCOPED_TRACE(stars);
        // The opener keeps what earlier rounds opened, so it is emptied before each one.
        opener.opened.clear();
        RatePopup& popup = Open();
        EXPECT_THAT(Faults(), IsEmpty());
        finger->Tap("RatePopup/Star" + std::to_string(stars));
        EXPECT_EQ(LitStars(popup), stars);
        EXPECT_FALSE(popup.CloseBtn->IsActiveSelf());
        EXPECT_EQ(NextAsk(), -1);  // never asked again, however few the stars
        EXPECT_FALSE(popup.Desc->IsActiveSelf());

        // At 1.35 seconds the stars have faded and the thanks are up, but the page must not have
        // opened yet. It opens by about 3.05 seconds and the popup is gone by 3.75.
        finger->Seconds(1.35f);
        EXPECT_TRUE(popup.Desc->IsActiveSelf());
        EXPECT_NEAR(popup.StarsContainer->Opacity(), 0, 0.01f);
        EXPECT_THAT(opener.opened, IsEmpty());

        finger->Seconds(1.7f);
        if (stars >= 3)
            EXPECT_THAT(opener.opened, ElementsAre(StorePageAddress));
        else
            EXPECT_THAT(opener.opened, IsEmpty());
        finger->Seconds(0.7f);
        EXPECT_FALSE(Shown("RatePopup"));
    }
}

TEST_F(RatePopupTest, OnlyTheFirstStarCountsAndCloseCannotTakeItBack) {
    RatePopup& popup = Open();
    // The handlers are called directly because the close button is hidden after the first star and
    // could not be tapped.
    popup.StarClicked(4);
    popup.StarClicked(1);
    popup.CloseClicked();
    EXPECT_EQ(LitStars(popup), 4);
    EXPECT_EQ(NextAsk(), -1);
    finger->Seconds(3.1f);
    EXPECT_THAT(opener.opened, ElementsAre(StorePageAddress));
}

TEST_F(RatePopupTest, CloseAsksAgainTwentyFiveMatchesLaterAndIgnoresALateStar) {
    RatePopup& popup = Open();
    finger->Tap("RatePopup/Close");
    popup.StarClicked(5);
    EXPECT_EQ(NextAsk(), 55);
    EXPECT_EQ(LitStars(popup), 0);
    // Waits past the moment when a star would have opened the store, so the empty list really
    // means that the late star was ignored.
    finger->Seconds(3.5f);
    EXPECT_FALSE(Shown("RatePopup"));
    EXPECT_THAT(opener.opened, IsEmpty());
}

}  // namespace
}  // namespace qv
