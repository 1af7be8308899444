#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/QVConstants.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "model/Credentials.h"
#include "model/GroupParams.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Game.h"
#include "server/Player.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

constexpr const char* NicknameField = "Entry/Mask/NicknameInput";

/// One player through the shop, the inventory and the skills, by taps alone once the game stands in the menu.
class CollectionsJourney : public ::testing::Test {
protected:
    GameHarness game;
    std::string uid;

    server::Player Stored() { return *game.Server().GetGame().GetPlayer(uid); }
    const QVProfile& Profile() { return *UserDataManager::Instance()->Profile(); }

    /// Lets counting numbers and slides settle.
    void Settle(float seconds = 3) { game.Seconds(seconds); }

    /// The gem and coin counters under `screen` show what the server holds.
    void ExpectCounters(const std::string& screen, const char* after) {
        SCOPED_TRACE(after);
        const server::Player p = Stored();
        // Counters count up to their new values; they are read once they have stopped.
        game.Until([&] {
            return game.Ui().TextOf(screen + "/Gem") == QVConstants::FormatGameCurrency(p.gem) &&
                   game.Ui().TextOf(screen + "/Coin") == QVConstants::FormatGameCurrency(p.coin);
        });
        EXPECT_EQ(game.Ui().TextOf(screen + "/Gem"), QVConstants::FormatGameCurrency(p.gem));
        EXPECT_EQ(game.Ui().TextOf(screen + "/Coin"), QVConstants::FormatGameCurrency(p.coin));
        EXPECT_EQ(Profile().Gem, p.gem);
        EXPECT_EQ(Profile().Coin, p.coin);
    }

    void Tab(int page) {
        game.Tap("Footer/Tab" + std::to_string(page));
        Settle(1);
    }

    /// Taps through a reward presentation to its summary and claims it.
    void ClaimRewards() {
        ASSERT_TRUE(game.Until([&] { return game.Ui().Exists("RewardsPopup"); }, 10)) << "no rewards shown";
        for (int taps = 0; taps < 20 && !game.CanReach("RewardsPopup/Claim"); ++taps) {
            game.Seconds(1.5f);
            if (!game.CanReach("RewardsPopup/Claim")) game.Tap("RewardsPopup/TapArea");
        }
        ASSERT_TRUE(game.Until([&] { return game.CanReach("RewardsPopup/Claim"); }, 5)) << "the summary never ended";
        game.Tap("RewardsPopup/Claim");
        ASSERT_TRUE(game.Until([&] { return !game.Ui().Exists("RewardsPopup"); }, 5));
        Settle(1);
    }

    /// Confirms the open question with its first button.
    void Confirm() {
        ASSERT_TRUE(game.Until([&] { return game.CanReach("AlertPopup/Btn1"); }, 5)) << "no question asked";
        game.Tap("AlertPopup/Btn1");
        Settle(1);
    }

    /// A registered player who has played past the tutorial, with some of everything to spend.
    void EnterAsSeasonedPlayer() {
        ASSERT_TRUE(game.Until([&] { return game.CanReach("Button"); }, 15)) << "the nickname entry never came in";
        game.Seconds(1.5f);
        game.Tap(NicknameField);
        game.Type("Ronja");
        game.Tap("Button");
        ASSERT_TRUE(game.Until([] { return WSAPI::Instance() && WSAPI::Instance()->LoggedIn; }, 20));
        UserDataManager* store = UserDataManager::Instance();
        // The tutorial is not part of this journey: its steps are marked done, as after a first session.
        for (QVConstants::TutorialType step : QVConstants::ALL_TUTORIALS) store->CompleteTutorial(step);
        uid = *store->LoginCredentials()->UId;
        ASSERT_TRUE(game.Until([&] { return game.SceneNames() == std::vector<std::string>{"MainScene"}; }, 20));

        server::Player p = Stored();
        // The group that picks boosters itself would never show the pre-match picker.
        p.testGroup = "a";
        p.trophy = p.bestTrophy = 300;
        p.totalMatch = 9;
        p.totalWon = 7;
        p.gem = 150;
        p.coin = 5000;
        p.skillPoints = 20;
        p.boosterSlotCount = 3;
        p.selectedBoosters = {-1, -1, -1};
        p.AddItem(3, 5);
        p.AddItem(4, 2);
        game.Server().GetGame().PutPlayer(p);
        WSAPI::Instance()->GetMyProfile();
        ASSERT_TRUE(game.Until([&] { return Profile().Gem == 150 && Profile().BoosterSlotCount == 3; }, 10));
        // The server puts a third of its players in a group that packs boosters by itself; this one chooses.
        if (GroupParams* group = store->GroupParams()) group->AutoBoosterSelect = false;
        Settle();
        // The starter campaign greets the player as the menu opens; it is closed unbought.
        if (game.Until([&] { return game.CanReach("CampaignSuggestionPopup/Close"); }, 5)) {
            Settle(1);
            game.Tap("CampaignSuggestionPopup/Close");
            Settle(1);
        }
    }
};

TEST_F(CollectionsJourney, ShopInventoryAndSkillsKeepTheCountersTrue) {
    ASSERT_NO_FATAL_FAILURE(EnterAsSeasonedPlayer());

    // The free gift: the day's booster box, opened to its summary.
    Tab(2);
    ASSERT_TRUE(game.CanReach("ShopPage/booster_box_small/FreeBtn")) << "no free gift waiting";
    game.Tap("ShopPage/booster_box_small/FreeBtn");
    ASSERT_NO_FATAL_FAILURE(ClaimRewards());
    EXPECT_FALSE(Profile().DailyGiftAvailable);
    ExpectCounters("ShopPage", "the free gift");

    // Gems, then coins: each asks first, and the box opens.
    game.Tap("ShopPage/booster_box/CostBtn");
    ASSERT_NO_FATAL_FAILURE(Confirm());
    ASSERT_NO_FATAL_FAILURE(ClaimRewards());
    EXPECT_EQ(Stored().gem, 90);
    ExpectCounters("ShopPage", "a box for gems");
    const int coins = Stored().coin;
    game.Tap("ShopPage/booster_box_small/CostBtn");
    ASSERT_NO_FATAL_FAILURE(Confirm());
    ASSERT_NO_FATAL_FAILURE(ClaimRewards());
    EXPECT_LT(Stored().coin, coins);
    ExpectCounters("ShopPage", "a box for coins");

    // Real money goes through the store's sheet; the header's plus scrolls the shop to its gems.
    game.Tap("ShopPage/Gem/Plus");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("ShopPage/gem_1/CostBtn"); }, 3)) << "no scroll to the gems";
    Settle(1);
    game.Tap("ShopPage/gem_1/CostBtn");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("Buy"); }, 5)) << "the store never asked";
    game.Tap("Buy");
    ASSERT_TRUE(game.Until([&] { return Stored().gem == 170; }, 10));
    Settle();
    ExpectCounters("ShopPage", "gems from the store");

    // The fourth slot costs more gems than there are: the answer leads to the shop.
    Tab(0);
    game.Tap("InventoryPage/Slot3");
    ASSERT_NO_FATAL_FAILURE(Confirm());
    Settle(1);
    EXPECT_EQ(Stored().boosterSlotCount, 3);
    EXPECT_TRUE(game.Until([&] { return game.CanReach("ShopPage/gem_2/CostBtn"); }, 3)) << "not sent to the gems";
    Settle(1);
    ExpectCounters("ShopPage", "a refused unlock");
    game.Tap("ShopPage/gem_2/CostBtn");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("Buy"); }, 5));
    game.Tap("Buy");
    ASSERT_TRUE(game.Until([&] { return Stored().gem == 670; }, 10));
    Settle();

    // Now it opens, and a booster goes into it from the inventory's strip.
    Tab(0);
    game.Tap("InventoryPage/Slot3");
    ASSERT_TRUE(game.Until([&] { return Profile().BoosterSlotCount == 4; }, 10));
    ASSERT_NO_FATAL_FAILURE(Confirm());
    EXPECT_EQ(Stored().boosterSlotCount, 4);
    ExpectCounters("InventoryPage", "the fourth slot");
    game.Tap("InventoryPage/Slot3");
    Settle(1);
    game.Tap("InventoryPage/Booster4");
    ASSERT_TRUE(
        game.Until([&] { return Profile().SelectedBoosters.size() > 3 && Profile().SelectedBoosters[3] == 4; }));
    Settle(1);
    EXPECT_EQ(Stored().selectedBoosters.at(3), 4);
    EXPECT_EQ(game.Ui().Find("InventoryPage/Slot3").Get<QVBoosterSlot>()->GetBoosterId(), 4);
    ExpectCounters("InventoryPage", "a booster from the strip");

    // The battle button offers the pre-match picker while slots stand empty.
    Tab(1);
    Settle(2);
    game.Tap("BattleActive");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("PreMatchBoosterPopup/Slot0"); }, 5)) << "no picker";
    Settle(1);
    game.Tap("PreMatchBoosterPopup/Slot0");
    Settle(1);
    game.Tap("PreMatchBoosterPopup/Booster3");
    ASSERT_TRUE(game.Until([&] { return Stored().selectedBoosters.at(0) == 3; }));
    Settle(1);
    EXPECT_EQ(game.Ui().Find("PreMatchBoosterPopup/Slot0").Get<QVBoosterSlot>()->GetBoosterId(), 3);
    game.Ui().TapAt({540, 1880});
    Settle(1);
    EXPECT_FALSE(game.Ui().Exists("PreMatchBoosterPopup"));
    ExpectCounters("BattlePage", "a booster before the match");

    // A skin from the collection: bought with gems, then put on.
    Tab(0);
    game.Tap("InventoryPage/ChangeBarBtn");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("BarSelectPopup/Skin24/Buy"); }, 5)) << "skin 24 not for sale";
    Settle(1);
    game.Tap("BarSelectPopup/Skin24/Buy");
    ASSERT_TRUE(game.Until([&] { return Stored().Count(24) > 0; }));
    Settle();
    EXPECT_EQ(game.Ui().TextOf("BarSelectPopup/Gems"), QVConstants::FormatGameCurrency(Stored().gem));
    game.Tap("BarSelectPopup/Skin24");
    ASSERT_TRUE(game.Until([&] { return Stored().selectedBar == 24; }));
    Settle(1);
    // Putting a skin on may close the collection; otherwise its close button does.
    if (game.Ui().Exists("BarSelectPopup")) game.Tap("BarSelectPopup/Close");
    Settle(1);
    EXPECT_EQ(Profile().SelectedBar, 24);
    ExpectCounters("InventoryPage", "a skin");

    // A skill up, then all of them back for gems.
    game.Tap("InventoryPage/UpgradeBtn");
    ASSERT_TRUE(game.Until([&] { return game.CanReach("SkillUpgradePopup/Skill0/UpgradeBtn"); }, 5));
    Settle(1);
    const int points = Stored().skillPoints;
    game.Tap("SkillUpgradePopup/Skill0/UpgradeBtn");
    ASSERT_TRUE(game.Until([&] { return Stored().skillPoints < points; }));
    Settle();
    ExpectCounters("SkillUpgradePopup", "an upgrade");
    EXPECT_EQ(game.Ui().TextOf("SkillUpgradePopup/Sp"), QVConstants::FormatGameCurrency(Stored().skillPoints));
    game.Tap("SkillUpgradePopup/Reset");
    ASSERT_NO_FATAL_FAILURE(Confirm());
    ASSERT_TRUE(game.Until([&] { return Stored().skillPoints == 20; }));
    Settle();
    ExpectCounters("SkillUpgradePopup", "a reset");
    EXPECT_EQ(game.Ui().TextOf("SkillUpgradePopup/Sp"), "20");
}

}  // namespace
}  // namespace qv
