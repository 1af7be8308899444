#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/InputField.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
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
        Store().Params.emplace().NicknameChangePeriod = 86400;
        Store().SetProfile(QVProfile{});
        Store().Profile()->UId = "me";
    }
    void Open(const std::string& key) {
        if (key == QVPlayerProfile::AssetKey) {
            QVPlayerProfileData p;
            p.UId = "me";
            p.Nickname = "WWWWWWWWWWWWWWWWWWWW";
            p.TotalMatch = 2'000'000'000, p.TotalWon = 1'999'999'999, p.BestTrophy = 2'000'000'000, p.Power = 99999;
            p.SelectedBoosters = {-1, -1};
            for (int i = 0; i < 5; ++i) p.SkillLevels.emplace_back().Level = 10;
            auto& popup = Make<QVPlayerProfile>();
            popup.Init(p, {}, {});
            popup.Show();
        } else if (key == QVLevelUpPopup::AssetKey) {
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
            Make<QVForceUpdatePopup>().Show();
        }
    }
};

TEST_F(PopupScreensTest, EachPopupReadsCleanlyInEnglishAndTurkish) {
    const std::string keys[] = {QVRetreatPopup::AssetKey, QVNoConnectionPopup::AssetKey, QVForceUpdatePopup::AssetKey,
                                RatePopup::AssetKey,      ChangeNicknamePopup::AssetKey, QVPlayerProfile::AssetKey,
                                QVLevelUpPopup::AssetKey};
    for (const char* language : {"en", "tr"}) {
        QVLocalizationManager::Instance()->WakeUp(language);
        for (const std::string& key : keys) {
            SCOPED_TRACE(std::string(language) + " " + key);
            Open(key);
            finger->Seconds(2.5f);
            EXPECT_THAT(Faults(), IsEmpty());
            for (const auto& child : scene->Children()) child->Destroy();
            finger->Frames();
        }
    }
}

TEST_F(PopupScreensTest, TheEditableNicknameDialogReadsCleanlyInBothLanguages) {
    Store().Profile()->NicknameChangedAt = 0;
    for (const char* language : {"en", "tr"}) {
        SCOPED_TRACE(language);
        QVLocalizationManager::Instance()->WakeUp(language);
        auto& popup = Make<ChangeNicknamePopup>();
        popup.Show();
        finger->Seconds(0.5f);
        EXPECT_THAT(Faults(), IsEmpty());
        popup.NewNickname->SetValue("WWWWWWWWWWWWWWWWWWWW");
        finger->Frames();
        EXPECT_THAT(Faults(), IsEmpty());
        popup.GetNode().Destroy();
        finger->Frames();
    }
}

}  // namespace
}  // namespace qv
