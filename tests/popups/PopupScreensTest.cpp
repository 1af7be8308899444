/*
 * Checks popup screens for what a player would see go wrong: faulty texts or pictures in English
 * and Turkish, and close buttons whose cross is not symmetrical. Open maps a layout key to a popup
 * and feeds it extreme data, then the tests let animations run and expect Faults to be empty. The
 * close button test builds its popups through their common base class and measures the arms on
 * screen at rest, in mid swing and after a half turn. Popups are destroyed and a frame is run
 * between rounds, so each check sees one popup at a time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "engine/ui/InputField.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/FriendsPopup/FriendsPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/LeaderboardPopup/LeaderboardPopup.h"
#include "popups/LeaderboardRankUpdatePopup/LeaderboardRankUpdatePopup.h"
#include "popups/LeagueListPopup/LeagueListPopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
#include "popups/SettingsPopup/SettingsPopup.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"
#include "popups/VideoPromoPopup/VideoPromoPopup.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::RewardType;
using ::testing::IsEmpty;

/// Every popup, opened with the longest data a player meets, reads cleanly in both languages: no text leaves its
/// box, misses a glyph or a key, and no picture is missing.
struct PopupScreensTest : testing::PopupFixture {
    PopupScreensTest() {
        // A period of one day lets a test choose the nickname dialog's state through
        // NicknameChangedAt: a recent change makes it wait, a time of 0 leaves it editable.
        Store().Params.emplace().NicknameChangePeriod = 86400;
        Store().SetProfile(QVProfile{});
        Store().Profile()->UId = "me";
    }
    void Open(const std::string& key) {
        if (key == QVPlayerProfile::AssetKey) {
            QVPlayerProfileData p;
            // Using the own uid also brings up the rename button, so that is checked along with
            // the rest.
            p.UId = "me";
            // Twenty of the widest capital letter test the header's width harder than an ordinary
            // name would.
            p.Nickname = "WWWWWWWWWWWWWWWWWWWW";
            p.TotalMatch = 2'000'000'000, p.TotalWon = 1'999'999'999, p.BestTrophy = 2'000'000'000, p.Power = 99999;
            // Slots that are all empty bring up the line that says there are no boosters, which is
            // then checked for fit as well.
            p.SelectedBoosters = {-1, -1};
            for (int i = 0; i < 5; ++i) p.SkillLevels.emplace_back().Level = 10;
            auto& popup = Make<QVPlayerProfile>();
            popup.Init(p, {}, {});
            popup.Show();
        } else if (key == QVLevelUpPopup::AssetKey) {
            // Four rewards with many digits strain the row; coin appears twice, so a repeated type
            // has to be laid out too.
            Make<QVLevelUpPopup>().Init(100, {"icons/coin", "icons/gem", "icons/skill_point"}, {},
                                        {{RewardType::coin, 0, 999'999'999},
                                         {RewardType::gem, 0, 99'999},
                                         {RewardType::sp, 0, 999},
                                         {RewardType::coin, 0, 999}});
        } else if (key == ChangeNicknamePopup::AssetKey) {
            // Waiting: the longest description.
            Store().Profile()->NicknameChangedAt = QVConstants::GetEpochTimeSec() - 60;
            Make<ChangeNicknamePopup>().Show();
        } else if (key == RatePopup::AssetKey) {
            Make<RatePopup>().Show();
        } else if (key == QVRetreatPopup::AssetKey) {
            Make<QVRetreatPopup>().Show();
        } else if (key == QVNoConnectionPopup::AssetKey) {
            Make<QVNoConnectionPopup>().Show();
        } else {
            // Any key without a branch above ends up here. A popup added to the key list needs its
            // own branch, or this one is checked under its name.
            Make<QVForceUpdatePopup>().Show();
        }
    }
};

TEST_F(PopupScreensTest, EachPopupReadsCleanlyInEnglishAndTurkish) {
    const std::string keys[] = {QVRetreatPopup::AssetKey, QVNoConnectionPopup::AssetKey, QVForceUpdatePopup::AssetKey,
                                RatePopup::AssetKey,      ChangeNicknamePopup::AssetKey, QVPlayerProfile::AssetKey,
                                QVLevelUpPopup::AssetKey};
    for (const char* language : {"en", "tr"}) {
        // The language is switched before the popup is built, so its texts are looked up in the
        // language under test.
        QVLocalizationManager::Instance()->WakeUp(language);
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::string(language) + " " + key);
            Open(key);
            // Long enough for opening animations to end, so the texts are judged at their final
            // size and place.
            finger->Seconds(2.5f);
            EXPECT_THAT(Faults(), IsEmpty());
            for (const auto& child : scene->Children()) child->Destroy();
            // The frame lets the destruction take effect before the next popup is built.
            finger->Frames();
        }
    }
}

TEST_F(PopupScreensTest, TheEditableNicknameDialogReadsCleanlyInBothLanguages) {
    // A change time of 0 lies far more than a day back, so the input field is open for typing.
    Store().Profile()->NicknameChangedAt = 0;
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        QVLocalizationManager::Instance()->WakeUp(language);
        auto& popup = Make<ChangeNicknamePopup>();
        popup.Show();
        finger->Seconds(0.5f);
        // Checked once before typing and once after, since the empty field and the twenty wide
        // letters put different texts on screen.
        EXPECT_THAT(Faults(), IsEmpty());
        popup.NewNickname->SetValue("WWWWWWWWWWWWWWWWWWWW");
        finger->Frames();
        EXPECT_THAT(Faults(), IsEmpty());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

/// Where the bar of a close button's arm lies on screen: its direction as a unit vector, and its centre.
struct Lie {
    Vec2 along, centre;
};
Lie LieOf(const Node& arm) {
    const Node& bar = *arm.Find("Arm");
    // Takes a point 100 units along the bar, maps it to the screen and subtracts the bar's own
    // position. Working in screen space includes the rotation of the parents, which is where the
    // swing happens.
    const Vec2 along = bar.ToScreen({100, 0}) - bar.WorldPosition();
    // Dividing by the length drops the scale and leaves a pure direction: an arm at 45 degrees
    // gives components of about 0.707 each.
    return {along / std::hypot(along.x, along.y), bar.WorldPosition()};
}

TEST_F(PopupScreensTest, EveryCloseButtonsXIsTwoCrossedArmsThatSwingApartAsMirrorImages) {
    const std::string keys[] = {BarSelectPopup::AssetKey,
                                BoosterSelectPopup::AssetKey,
                                CampaignSuggestionPopup::AssetKey,
                                DailyBonusPopup::AssetKey,
                                DailyMissionsPopup::AssetKey,
                                FriendsPopup::AssetKey,
                                ItemDetailsPopup::AssetKey,
                                LeaderboardPopup::AssetKey,
                                LeagueRankUpdatePopup::AssetKey,
                                LeagueListPopup::AssetKey,
                                NotifCenterDetailedNotifPopup::AssetKey,
                                NotifCenterPopup::AssetKey,
                                QVPlayerProfile::AssetKey,
                                SettingsPopup::AssetKey,
                                SkillUpgradePopup::AssetKey,
                                VideoPromoPopup::AssetKey};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        // The base class is enough here because the test touches nothing but the shared close
        // button, so popups of very different content go through the same checks.
        auto& popup = Make<QVPopupBase>(key.c_str());
        finger->Frames();
        // An assertion that stops the test, as the lines below dereference both arms.
        ASSERT_TRUE(popup.X1 && popup.X2);
        ASSERT_NE(popup.X1.Get(), popup.X2.Get());
        EXPECT_TRUE(popup.CanClose());
        EXPECT_NE(popup.X1->Find(QVPopupBase::EnlargeName), nullptr);
        // Each arm mirrors the other about the level line through their common centre: crossed square at rest, and
        // still mirrored while the swing turns them the same way round in opposite directions.
        auto expectMirrored = [&](bool crossed) {
            // Mirroring about a level line keeps x and flips the sign of y. If one arm points at
            // 45 degrees and the other at -45, a swing of 30 takes them to 75 and -75, which still
            // passes.
            const Lie first = LieOf(*popup.X1), second = LieOf(*popup.X2);
            EXPECT_NEAR(first.along.x, second.along.x, 1e-4f);
            EXPECT_NEAR(first.along.y, -second.along.y, 1e-4f);
            // Equal x and y components mean an arm lies at 45 degrees, so the two cross at a right
            // angle. This holds at rest but not in general during the swing.
            if (crossed) {
                EXPECT_NEAR(std::abs(first.along.x), std::abs(first.along.y), 1e-4f);
            }
            EXPECT_NEAR(first.centre.x, second.centre.x, 1e-3f);
            EXPECT_NEAR(first.centre.y, second.centre.y, 1e-3f);
        };
        expectMirrored(true);
        // Stops the clock within the swing. The wide bounds of 10 and 170 prove that it is under
        // way without tying the test to the exact easing.
        finger->Seconds(2.3f);
        const float turned = popup.X1->Rotation();
        EXPECT_GT(turned, 10);
        EXPECT_LT(turned, 170);
        EXPECT_EQ(popup.X2->Rotation(), -turned);
        expectMirrored(false);
        finger->Seconds(2);
        // A half turn maps a straight bar onto itself, so the X looks as it did at the start even
        // though both directions are reversed.
        EXPECT_FLOAT_EQ(popup.X1->Rotation(), 180);
        expectMirrored(true);
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

}  // namespace
}  // namespace qv
