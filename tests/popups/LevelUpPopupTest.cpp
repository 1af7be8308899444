/*
 * Checks the level up screen from its entrance to the handing over of the rewards. A listener in
 * the scene writes down the opening, closing and reward notes in one list, so their order can be
 * compared. The tests advance the clock in steps, because the level number, the rockets, the claim
 * button and the reward cells each come in at their own time.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/SpriteStore.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVBaseBehaviour.h"
#include "model/BoxRewards.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/LevelUpPopup/QVLevelUpRewardItem.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using testing::PopupFixture;

using QVConstants::NotifType;
using QVConstants::RewardType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// What the menu hears from the screen.
struct MenuEar : QVBaseBehaviour {
    // A plus sign is added when the note carries true, so "opened" and "closed" stand for notes
    // with false.
    void Awake() override {
        subscribeNotification(NotifType::PopupOpened, [this](const Notification& n) {
            heard.push_back(n.DataAs<bool>() ? "opened+" : "opened");
        });
        subscribeNotification(NotifType::PopupClosed, [this](const Notification& n) {
            heard.push_back(n.DataAs<bool>() ? "closed+" : "closed");
        });
        subscribeNotification(NotifType::ShowBoxRewardsPopup, [this](const Notification& n) {
            heard.push_back("rewards");
            // The whole bundle is kept, so a test can look at its id and rewards after the screen
            // has gone.
            bundles.push_back(n.DataAs<BoxRewards>());
        });
    }
    std::vector<std::string> heard;
    std::vector<BoxRewards> bundles;
};

struct LevelUpPopupTest : testing::PopupFixture {
    // The listener joins the scene before a popup is made, otherwise the opening note would be
    // missed.
    LevelUpPopupTest() : ear(scene->AddChild("Menu").Add<MenuEar>()) {}
    // Prepares the screen for level 5 with its currency and booster pictures. It lets no time
    // pass, so a test can still see the state before the entrance.
    QVLevelUpPopup& Open(std::vector<Reward> rewards) {
        auto& popup = Make<QVLevelUpPopup>();
        popup.Init(5, {"icons/coin", "icons/gem", "icons/skill_point"},
                   {"icons/booster_cannon", "icons/booster_shield", "icons/booster_teleport"}, std::move(rewards));
        return popup;
    }
    // Children without a reward component are skipped, and the cells come back in the order of the
    // container.
    std::vector<QVLevelUpRewardItem*> Cells(const QVLevelUpPopup& popup) const {
        std::vector<QVLevelUpRewardItem*> cells;
        for (const auto& child : popup.ItemsContainer->Children())
            if (auto* cell = child->Get<QVLevelUpRewardItem>()) cells.push_back(cell);
        return cells;
    }
    // Refers to the component owned by the scene node.
    MenuEar& ear;
};

// Item 2 takes the second booster picture, while item 40 has none among the three, so both ways
// are covered.
const std::vector<Reward> SomeRewards{{RewardType::coin, 0, 1500},
                                      {RewardType::gem, 0, 20},
                                      {RewardType::item, 2, 1},
                                      {RewardType::item, 40, 1},
                                      {RewardType::sp, 0, 3}};

TEST_F(LevelUpPopupTest, TheEntranceTurnsTheLevelLaunchesRocketsAndThenOffersTheRewards) {
    auto& popup = Open(SomeRewards);
    // The screen starts on the level before, 5 - 1 = 4, and turns to 5 during the entrance.
    EXPECT_EQ(popup.LevelText->GetText(), "4");
    EXPECT_FALSE(popup.IsInteractable());
    popup.ClaimClicked();  // too early: nothing
    for (const Ref<Node>& rocket : popup.Rockets) EXPECT_FALSE(rocket->IsActiveSelf());

    finger->Seconds(0.45f);
    // Only the opening has been heard, so the early claim above sent no rewards.
    EXPECT_THAT(ear.heard, ElementsAre("opened"));
    EXPECT_FALSE(popup.IsInteractable());  // Claim answers once the rewards begin to show, at 1 s
    const Node& first = *popup.Rockets.front();
    const Node& last = *popup.Rockets.back();
    EXPECT_TRUE(first.IsActiveSelf());
    EXPECT_FALSE(last.IsActiveSelf());
    // The last rocket has not started yet, so lastY is its resting height, whereas the first is
    // already under way.
    const float firstY = first.Position().y, lastY = last.Position().y;

    finger->Seconds(0.9f);
    EXPECT_TRUE(popup.IsInteractable());
    EXPECT_TRUE(last.IsActiveSelf());
    EXPECT_GT(first.Position().y, firstY);
    EXPECT_GT(last.Position().y, lastY);
    EXPECT_EQ(popup.LevelText->GetText(), "5");

    finger->Seconds(0.5f);
    EXPECT_NEAR(popup.BottomItemsFadeGroup->Opacity(), 1, 0.01f);
    const auto cells = Cells(popup);
    // The item without a picture is left out; each picture follows its reward's kind.
    std::vector<const Sprite*> pictures;
    std::vector<std::string> amounts;
    for (auto* cell : cells) {
        pictures.push_back(cell->CurrencyIcon->GetSprite());
        amounts.push_back(cell->CurrencyAmount->GetText());
    }
    SpriteStore& sprites = SpriteStore::Instance();
    // Five rewards give four cells, in the order of the list with item 40 dropped.
    EXPECT_THAT(pictures, ElementsAre(sprites.Find("icons/coin"), sprites.Find("icons/gem"),
                                      sprites.Find("icons/booster_shield"), sprites.Find("icons/skill_point")));
    // Amounts from a thousand up are shortened, so 1500 becomes "x1.5K".
    EXPECT_THAT(amounts, ElementsAre("x1.5K", "x20", "x1", "x3"));
    EXPECT_THAT(Faults(), IsEmpty());
}

TEST_F(LevelUpPopupTest, ClaimHandsTheRewardsOverOnceAndTheScreenFadesAway) {
    auto& popup = Open(SomeRewards);
    finger->Seconds(2);
    finger->Tap("LevelUpPopup/Claim");
    // A second claim right after the tap must be ignored, which is why "rewards" appears just once
    // below.
    popup.ClaimClicked();
    finger->Frames();
    EXPECT_THAT(ear.heard, ElementsAre("opened", "rewards"));
    ASSERT_EQ(ear.bundles.size(), 1u);
    EXPECT_EQ(ear.bundles[0].Id, -1);
    // The bundle carries all five rewards, including the item that had no cell: a missing picture
    // must not cost the player the reward.
    EXPECT_EQ(ear.bundles[0].Rewards.size(), SomeRewards.size());
    finger->Seconds(0.6f);
    // The planet has shrunk away at 0.6 seconds, but the closing note comes only later, once the
    // fade is over.
    EXPECT_NEAR(popup.Planet->Scale().x, 0, 0.01f);
    finger->Seconds(0.9f);
    EXPECT_THAT(ear.heard, ElementsAre("opened", "rewards", "closed"));
    EXPECT_FALSE(Shown("LevelUpPopup"));
}

}  // namespace
}  // namespace qv
