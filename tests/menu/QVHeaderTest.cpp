/*
 * Checks the header widget alone, without the main scene: its texts and level bar, a fly-in of
 * rewards, and the profile button. Each test builds the header under a bare screen node after or
 * before editing the stored profile, and refreshes it with UpdateUI or a notification.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "kit/ProgressBar.h"
#include "menu/widgets/QVHeader.h"
#include "model/Reward.h"
#include "model/RewardsAnimData.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/Heard.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

struct QVHeaderTest : MenuFixture {
    // The screen's name is part of the path by which the button is tapped later.
    QVHeader& Build() {
        Node& screen = stage->Scene().AddChild("Screen");
        screen.Stretch();
        QVHeader& header = BuildQVHeader(screen);
        finger->Frames();
        return header;
    }
};

TEST_F(QVHeaderTest, ShowsTheWholeNicknameTheLevelAndTheWayToTheNext) {
    Profile().Nickname = "nova-i";
    Profile().Level.Level = 12;
    // The next level's xp is what is still missing, not the total, so the bar shows 30 / (30 + 90)
    // = 0.25.
    Profile().Level.XpCompleted = 30;
    Profile().Level.XpForNext = 90;
    QVHeader& header = Build();
    // The nickname takes the same capitals in every language; the level word those of the player's.
    QVLocalizationManager::Instance()->WakeUp("tr");
    header.UpdateUI(false);
    EXPECT_EQ(header.NicknameText->GetText(), "NOVA-I");
    EXPECT_EQ(header.LevelText->GetText(), "SV. 12");
    EXPECT_FLOAT_EQ(header.LevelXp->Share(), 0.25f);
    EXPECT_EQ(header.TrophyText->GetText(), "1284");
    EXPECT_EQ(header.Coin(), 12450);
}

TEST_F(QVHeaderTest, AFlyInForAnyHeaderPlaysAndLeavesTheOtherCountsAlone) {
    QVHeader& header = Build();
    header.UpdateUI(false);
    // Trophies that change without flying in stay as shown: the fly-in ends without a refresh of its own.
    Profile().Trophy = 1300;
    // 12450 + 500, the total the counter must reach at the end.
    Profile().Coin = 12950;
    Post(NotifType::UpdateHeaderWithAnim, RewardsAnimData({540, 960}, {Reward(QVConstants::RewardType::coin, 0, 500)},
                                                          QVConstants::HeaderType::shop_page));
    finger->Frames();
    EXPECT_TRUE(header.AnimPanel->IsActiveSelf()) << "a fly-in meant for another header";
    finger->Seconds(6);
    EXPECT_FALSE(header.AnimPanel->IsActiveSelf());
    EXPECT_EQ(header.Coin(), 12950);
    // Still the old number although the profile says 1300.
    EXPECT_EQ(header.Trophy(), 1284);
    EXPECT_EQ(header.TrophyText->GetText(), "1284");
}

TEST_F(QVHeaderTest, TheProfileButtonExplainsTrophiesAndOpensTheInventory) {
    QVHeader& header = Build();
    auto& heard = header.GetNode().Add<Heard>();
    // The third type is listened for only to prove that it is not posted.
    heard.Listen({NotifType::ShowToolTip, NotifType::NavigateToMenu, NotifType::PlayerProfileReceived});
    finger->Tap("Screen/QVHeader/Profile");
    EXPECT_EQ(heard.Types(), (std::vector<NotifType>{NotifType::ShowToolTip, NotifType::NavigateToMenu}));
    EXPECT_EQ(heard.Last(NotifType::NavigateToMenu)->DataAs<std::vector<int>>(),
              std::vector<int>{static_cast<int>(QVConstants::NavigationType::inventory_page)});
}

}  // namespace
}  // namespace qv::testing
