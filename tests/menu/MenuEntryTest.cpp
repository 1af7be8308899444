#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/NotifType.h"
#include "frame/QVPopupBase.h"
#include "menu/QVFooter.h"
#include "menu/QVPageView.h"
#include "menu/widgets/MainMenuHeader.h"
#include "model/BoxRewards.h"
#include "model/RewardsAnimData.h"
#include "net/NetTexts.h"
#include "net/WSAPI.h"
#include "platform/Http.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::HeaderType;
using QVConstants::NotifType;
using QVConstants::RewardType;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Stands in for the popups that the menu entry opens, and writes down which were opened.
class MenuEntry : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        // A fatal assertion in the base set-up leaves only that function, so a missing stage has
        // to stop this one too, before the layouts are used.
        if (!stage) return;
        // These keys are registered after the base has registered the real layouts. The alert and
        // the forced update are not among them, so those two are built for real and never show up
        // in opened.
        for (const char* key : {"DailyBonusPopup", "LeagueListPopup", "CampaignSuggestionPopup", "RatePopup",
                                "LeaderboardRankUpdatePopup", "NoConnectionPopup", "DailyMissionsPopup", "RewardsPopup",
                                "PreMatchBoosterPopup"})
            GetLayouts().Register(key, [this, key](Node& root) {
                // Recorded when the layout is built, so a popup that is taken down right
                // afterwards still counts as opened.
                opened.emplace_back(key);
                root.Stretch();
                // The scene and the tests work with a popup through this component, for instance
                // to hide it, so a bare node would not do.
                root.Add<QVPopupBase>();
            });
    }
    // Counts the reward icons now visible in the header of the given page. A page without an
    // animation panel, or with an inactive one, counts as 0, so callers need not know whether a
    // fly-in has begun.
    int Flying(const char* page) {
        Node* panel =
            stage->Scene().Find(std::string("Canvas/Menu/SafeArea/PageView/Content/") + page + "/Header/AnimPanel");
        if (!panel || !panel->IsActiveSelf()) return 0;
        int shown = 0;
        // An icon that is inactive or already being destroyed is left out; each remaining one adds
        // 1 through the bool's conversion.
        for (const auto& icon : panel->Children()) shown += icon->IsActiveSelf() && !icon->IsDestroying();
        return shown;
    }

    /// The stand-in popups that are up and not on their way out.
    std::vector<std::string> Up() {
        std::vector<std::string> up;
        for (const auto& child : Scene().Popups->Children())
            if (!child->IsDestroying() && child->Position().x < 1) up.push_back(child->Name());
        return up;
    }
    // The payload is a vector of ints, not the enum itself, so the type has to be wrapped this way
    // for the receiver to read it.
    void Navigate(QVConstants::NavigationType type) {
        Post(NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
    }

    // Keys in the order of building, repeats included. Tests clear it after Open when they care
    // only about what follows.
    std::vector<std::string> opened;
};

// Player() has league 2 and unlocked arena 3, so a stored league of 1 means a promotion and a
// stored arena of 2 means a new arena. The last case has both: the arena wins, the ladder and the
// bonus are skipped, and the stored league stays 1, so the promotion is not lost.
TEST_F(MenuEntry, OpensAtMostOneOfLadderBonusAndOfferAndAFreshArenaPutsThemOff) {
    struct Case {
        const char* what;
        // What the store remembers from before the entry; comparing it with the profile is what
        // makes a promotion or a new arena.
        int storedLeague, unlockedBefore;
        bool bonus, offer;
        std::vector<std::string> opened;
        int storedAfter;
    };
    const Case cases[] = {
        {"a promotion shows the ladder and keeps the old league", 1, 3, true, true, {"LeagueListPopup"}, 1},
        {"a claimable bonus comes before the offer", 2, 3, true, true, {"DailyBonusPopup"}, 2},
        {"the offer when nothing else waits", 2, 3, false, true, {"CampaignSuggestionPopup"}, 2},
        {"nothing at all", 2, 3, false, false, {}, 2},
        {"a new arena is focused and only the offer check follows", 1, 2, true, true, {"CampaignSuggestionPopup"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        store->SetLastLeagueId(c.storedLeague);
        store->SetLastUnlockedArenaId(c.unlockedBefore);
        store->ShouldOfferShow = c.offer;
        // A fresh profile for each case, set before the edits below because they change the stored
        // one in place.
        store->SetProfile(Player());
        Profile().DBData.CanClaim = c.bonus;
        Profile().Campaigns = {UserCampaignData{}};
        // An hour ahead, so the campaign is still running when the entry looks at it.
        Profile().Campaigns[0].EndsAt = QVConstants::GetEpochTimeSec() + 3600;
        // A new arena's scroll and unlock take their 2.25 s before the entry goes on.
        Open(3.5f);
        // The whole list is compared, so a second popup opened after the expected one fails the
        // case as well.
        EXPECT_EQ(opened, c.opened);
        EXPECT_EQ(store->LastLeagueId(), c.storedAfter);
        // The arena is remembered in every case, also where it was 2 before, so its unlock is not
        // played again.
        EXPECT_EQ(store->LastUnlockedArenaId(), 3);
        if (c.offer && c.opened == std::vector<std::string>{"CampaignSuggestionPopup"}) {
            // Opening the offer uses up the flag, otherwise the next entry would show it again.
            EXPECT_FALSE(store->ShouldOfferShow);
        }
        // The next case builds another scene into the same stage, so the old canvas has to go
        // first or lookups could find its controller.
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

// The profile already holds the new totals when the notification is posted. The other headers show
// them at once, gems 360 + 100 = 460, while the battle header keeps the old numbers until its
// icons have landed.
TEST_F(MenuEntry, TheLastMatchsRewardsFlyIntoTheBattleHeaderAndTheOthersJump) {
    store->SetProfile(Player());
    Open();
    EXPECT_THAT(opened, IsEmpty());
    Profile().Coin += 50;
    Profile().Gem += 100;
    Profile().Trophy += 28;
    Post(NotifType::UpdateHeaderWithAnim,
         RewardsAnimData({540, 1500},
                         {Reward(RewardType::xp, -1, 30), Reward(RewardType::coin, -1, 50),
                          Reward(RewardType::gem, -1, 100), Reward(RewardType::trophy, -1, 28)},
                         HeaderType::main_page));
    finger->Frames(2);
    EXPECT_EQ(finger->TextOf("ShopPage/Header/Gem"), "460");
    EXPECT_EQ(finger->TextOf("ShopPage/Header/Trophy"), "1312");
    // The icons wait before they start, so nothing flies yet although the other pages have already
    // jumped.
    EXPECT_EQ(Flying("BattlePage"), 0);
    // Coins are the second reward: 0.3 s later than the first, and a second's wait.
    finger->Seconds(1.25f);
    // The xp reward comes first and its second has passed, but it shows no icon; the coins are due
    // at 1.3 s.
    EXPECT_EQ(Flying("BattlePage"), 0);
    finger->Seconds(0.1f);
    EXPECT_GT(Flying("BattlePage"), 0);
    // The gems are third in line, so their counter still shows the old 360 while the first coins
    // fly.
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Gem"), "360");
    finger->Seconds(5);
    EXPECT_EQ(Flying("BattlePage"), 0);
    EXPECT_FALSE(Battle().Header->AnimLayoutOpen());
    // 12450 + 50 = 12500 coins.
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.5K");
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Gem"), "460");
    // Trophies count up in the currencies' short form; only a plain refresh writes them whole.
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Trophy"), "1.31K");

    // Rewards without a counter of their own change nothing.
    Profile().Coin = 0;
    Post(NotifType::UpdateHeaderWithAnim,
         RewardsAnimData({540, 1500}, {Reward(RewardType::xp, -1, 30)}, HeaderType::main_page));
    finger->Seconds(3);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.5K");
}

// The credited total is 12450 + 1000 = 13450. On reopening, the shop header shows 13.4K straight
// away, while the battle header starts from the total less the kept rewards, 12.4K, and counts up.
TEST_F(MenuEntry, RewardsKeptFromTheLastMatchAreShownOnceWhenTheMenuOpensAgain) {
    Open();
    // A match's answer has credited the coins while the menu was closed.
    store->LastMatchRewards = std::vector<Reward>{Reward(RewardType::coin, -1, 1000)};
    Profile().Coin = 13450;
    Scene().CloseMenus();
    // Lets the menus finish closing before they are opened again.
    finger->Seconds(0.6f);
    Scene().OpenMenus();
    finger->Seconds(0.7f);
    // Taking the rewards out of the store when the fly-in is set up is what keeps a later opening
    // from showing them twice.
    EXPECT_FALSE(store->LastMatchRewards.has_value());
    EXPECT_EQ(finger->TextOf("ShopPage/Header/Coin"), "13.4K");
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.4K");
    finger->Seconds(5);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "13.4K");
}

// Two refreshes threaten the count: one before the return, which could leave the new total in the
// header, and one during the fly-in, which could jump to it. In both cases the header has to start
// from 13450 - 1000 = 12450.
TEST_F(MenuEntry, AfterAMatchTheBattleHeaderCountsItsCoinsUpThoughThePagesWereRedrawnFirst) {
    Open();
    // The match's answer credits the coins and redraws the pages while the match is still up; the way back to the
    // menu redraws them again.
    store->LastMatchRewards = std::vector<Reward>{Reward(RewardType::coin, -1, 1000)};
    Profile().Coin = 13450;
    Scene().CloseMenus();
    finger->Seconds(0.6f);
    // Redraws the pages while the menus are closed, with the new total already in the profile.
    Post(NotifType::UpdateHeaderInventoryMainPage);
    finger->Frames(2);
    Scene().BackFromGame(false);
    finger->Seconds(0.7f);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.4K");
    // Another refresh while the coins are on their way leaves them to count up.
    Post(NotifType::UpdateMainPage);
    finger->Frames(2);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.4K");
    finger->Seconds(5);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "13.4K");
    // The text is shortened, so the exact number is checked too: 13.4K alone would also fit a
    // counter that stopped a little early.
    EXPECT_EQ(Battle().Header->Coin(), 13450);
}

// The player has 90 league coins and the rival 100. With 20 more the player passes at 110, with 5
// more stays behind at 95. The climb is shown only for a real rise after the tutorial; otherwise
// the coins are added directly.
TEST_F(MenuEntry, LeagueCoinsOfTheLastVisitRiseSilentlyUnlessARankRiseCanBeShown) {
    struct Case {
        const char* what;
        // League coins won since the last visit and not yet added to the player's row.
        int delta;
        bool tutorialDone;
        bool climb;  // the rank climb opens
        int mine;    // the player's league coins afterwards
    };
    const Case cases[] = {
        {"a rise is shown and the climb applies the coins", 20, true, true, 90},
        {"a rise during the tutorial is added silently", 20, false, false, 110},
        {"no rise is added silently", 5, true, false, 95},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        store->SetProfile(Player());
        // Few trophies together with a single match below put the player back into the tutorial.
        if (!c.tutorialDone) Profile().Trophy = Profile().BestTrophy = 100;
        Profile().TotalMatch = c.tutorialDone ? 20 : 1;
        LeagueData league;
        league.UserLeague.Status = QVConstants::LeaderboardStatus::active;
        LeagueUser rival, me;
        rival.UId = "u2", rival.DeltaCoin = 100;
        // The id is the one Player() gives the profile; the scene has to recognise its own row by
        // it.
        me.UId = "u1", me.DeltaCoin = 90;
        league.UserLeague.Data = {rival, me};
        store->LeagueData = league;
        store->LeagueDeltaCoin = c.delta;
        Open();
        // Compares two truths, so a case without a climb only demands that the climb popup is not
        // the sole one opened.
        EXPECT_EQ(opened == std::vector<std::string>{"LeaderboardRankUpdatePopup"}, c.climb);
        // Cleared on both ways, or the next visit would add the same coins again.
        EXPECT_EQ(store->LeagueDeltaCoin, 0);
        const auto& rows = store->LeagueData->UserLeague.Data;
        // Found by id, since adding coins may change the order of the rows.
        const auto mine = std::find_if(rows.begin(), rows.end(), [](const LeagueUser& u) { return u.UId == "u1"; });
        ASSERT_NE(mine, rows.end());
        EXPECT_EQ(mine->DeltaCoin, c.mine);
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

// A second loss builds a second popup, which is why opened lists two, but only one may remain on
// screen. The count of open popups must also return to 0, or the menu would go on believing it is
// covered.
TEST_F(MenuEntry, OneNoConnectionPopupStaysThroughTwoLossesAndTheNextProfileTakesItDown) {
    Open();
    opened.clear();
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::offline);
    finger->Seconds(1);
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::offline);
    finger->Seconds(2);
    EXPECT_THAT(opened, ElementsAre("NoConnectionPopup", "NoConnectionPopup"));
    EXPECT_THAT(Up(), ElementsAre("NoConnectionPopup"));
    // Handed over as a shared pointer, the form in which this notification carries a profile.
    Post(NotifType::ProfileReceived, std::make_shared<QVProfile>(Player()));
    finger->Seconds(2);
    EXPECT_THAT(Up(), IsEmpty());
    EXPECT_EQ(Scene().OpenPopupCount(), 0);
}

/// Fails every request at once and counts them: the server's port answers, its HTTP does not.
class FailingHttp : public Http {
public:
    // Counts requests of all three kinds, since the others go through Get.
    int asked = 0;
    void Get(std::string, HttpHandler onDone) override {
        ++asked;
        // The handler runs before Get returns, so no polling is needed to deliver the answer.
        onDone({false, 503, "", "HTTP response code said error"});
    }
    // Goes through the virtual Get, so a subclass that overrides only Get changes the answer to
    // posted forms as well.
    void PostForm(std::string url, const FormFields&, HttpHandler onDone) override { Get(url, std::move(onDone)); }
    void DownloadImage(std::string url, HttpHandler onDone) override { Get(url, std::move(onDone)); }
    void Poll() override {}
};

// Counted from the online report, requests go out at once, at 3 s and at 6 s. Looking at 0.5 s and
// 6.5 s, well away from those moments, gives 1 and then 3 without depending on the exact frame.
TEST_F(MenuEntry, AReconnectionWhoseRefreshFailsTriesAgainEveryThreeSecondsUntilTheNextReport) {
    FailingHttp http;
    // Same settings as the fixture's, with the failing HTTP put in; done before Open, so the scene
    // works with it from the start.
    store->Use({preferences.get(), cipher.get(), &http, nullptr, "http://server.test:7070/", "1.0.0", "TR"});
    Open();
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::offline);
    finger->Seconds(1);
    // Opening may send requests of its own, so the tries are counted from here.
    const int before = http.asked;
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::online);
    finger->Seconds(0.5f);
    EXPECT_EQ(http.asked, before + 1);
    finger->Seconds(6);
    EXPECT_EQ(http.asked, before + 3) << "again after 3 s and after 6 s";
    EXPECT_THAT(Up(), ElementsAre("NoConnectionPopup")) << "still trying to reconnect";
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::offline);
    // Longer than two intervals, so a retry that was still running would have raised the count.
    finger->Seconds(7);
    EXPECT_EQ(http.asked, before + 3) << "a loss reported meanwhile ends the tries; the next online starts anew";
}

/// Answers the parameters with a minimum version above the installed 1.0.0, and counts the requests.
class OutdatedHttp : public FailingHttp {
public:
    // The same body answers whatever is asked; a minimum of 9.0 against the installed 1.0.0 makes
    // an update compulsory.
    void Get(std::string, HttpHandler onDone) override {
        ++asked;
        onDone({true, 200, R"({"arena_version": 1, "min_android_version": "9.0"})", ""});
    }
};

// The forced update replaces the no-connection popup and then holds the screen: neither another
// loss nor another reconnection may cover it, remove it or send requests.
TEST_F(MenuEntry, AForcedUpdateFoundOnReconnectingTakesTheScreenAndTheReportsAfterItChangeNothing) {
    OutdatedHttp http;
    store->Use({preferences.get(), cipher.get(), &http, nullptr, "http://server.test:7070/", "1.0.0", "TR"});
    Open();
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::offline);
    finger->Seconds(1);
    ASSERT_THAT(Up(), ElementsAre("NoConnectionPopup"));
    Post(NotifType::ConnectionStatusChanged, QVConstants::GameMod::online);
    finger->Seconds(2);
    EXPECT_THAT(Up(), ElementsAre(QVForceUpdatePopup::AssetKey));
    EXPECT_TRUE(finger->Exists("ForceUpdatePupup/Content/Update"));

    // Taken once the popup is up, so the comparison below covers only the later reports.
    const int asked = http.asked;
    opened.clear();
    for (auto mode : {QVConstants::GameMod::offline, QVConstants::GameMod::online}) {
        Post(NotifType::ConnectionStatusChanged, mode);
        // More than the 3 s between tries, so a retry started by either report would be counted.
        finger->Seconds(4);
    }
    EXPECT_THAT(Up(), ElementsAre(QVForceUpdatePopup::AssetKey));
    EXPECT_THAT(opened, IsEmpty()) << "no no-connection popup over it";
    EXPECT_EQ(http.asked, asked) << "no refresh, so no login";
    EXPECT_EQ(Scene().OpenPopupCount(), 1);
}

// Two requests in the same frame arrive before the first popup is up, so the scene must already
// remember the key as being opened. Closing has to release it, or the popup could never be opened
// again.
TEST_F(MenuEntry, ARequestForThePopupBeingOpenedIsDroppedUntilItCloses) {
    Open();
    opened.clear();
    Navigate(QVConstants::NavigationType::missions_popup);
    Navigate(QVConstants::NavigationType::missions_popup);
    finger->Seconds(1);
    EXPECT_THAT(opened, ElementsAre("DailyMissionsPopup"));
    EXPECT_EQ(Scene().OpenPopupCount(), 1);
    // A popup that covers the screen hides the pages behind it and pauses the battle page.
    EXPECT_FALSE(Scene().PageView->GetNode().IsActiveSelf());
    EXPECT_FALSE(Battle().IsFocused());

    // The last child is the popup on top, here the only one.
    Scene().Popups->Children().back()->Get<QVPopupBase>()->Hide(true);
    finger->Seconds(1);
    EXPECT_EQ(Scene().OpenPopupCount(), 0);
    EXPECT_TRUE(Scene().PageView->GetNode().IsActiveSelf());
    EXPECT_TRUE(Battle().IsFocused());
    Navigate(QVConstants::NavigationType::missions_popup);
    finger->Seconds(1);
    // One from the first pair of requests and one after closing.
    EXPECT_EQ(opened.size(), 2u);
}

// An empty bundle and a payload of another type, the int 7, are both ignored; a bundle with one
// reward is enough to open the popup.
TEST_F(MenuEntry, OnlyABundleWithRewardsOpensThePresentation) {
    Open();
    opened.clear();
    Post(NotifType::ShowBoxRewardsPopup, BoxRewards{});
    Post(NotifType::ShowBoxRewardsPopup, 7);
    finger->Seconds(1);
    EXPECT_THAT(opened, IsEmpty());
    BoxRewards box;
    box.Rewards = {Reward(RewardType::gem, -1, 5)};
    Post(NotifType::ShowBoxRewardsPopup, box);
    finger->Seconds(1);
    EXPECT_THAT(opened, ElementsAre("RewardsPopup"));
}

// Arena 3 costs 500 and the cheapest arena 50, so 49 coins cannot pay for any and 500 pays
// exactly. Where a search starts, the pages stop swiping and the footer leaves the screen; where
// it is held back, both stay as they were.
TEST_F(MenuEntry, TheEntryFeeAndTheBoosterPickerStopASearchAndTheMenuKeepsSwiping) {
    struct Case {
        const char* what;
        int coin;
        bool emptySlotAndSpareBooster;
        bool searching;
        std::vector<std::string> opened;
    };
    const Case cases[] = {
        {"short of every fee asks to go shopping", 49, false, false, {}},
        {"the fee exactly paid searches", 500, false, true, {}},
        {"an empty slot and a spare booster offer the picker first", 500, true, false, {"PreMatchBoosterPopup"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        store->SetProfile(Player());
        Profile().Coin = c.coin;
        Profile().TotalMatch = 20;
        if (c.emptySlotAndSpareBooster) {
            // Both slots empty, and item 3, the catalogue's one booster, in the inventory.
            // Player() also has an empty slot but no spare booster, so the other cases skip the
            // picker.
            Profile().SelectedBoosters = {-1, -1};
            Profile().Inventory = {{3, 2}};
            Profile().CanShowBoosterSelect = true;
        }
        Open();
        // Short of the fee the button is passive; a rematch still asks.
        if (finger->Exists("BattlePage/BattleActive"))
            finger->Tap("BattlePage/BattleActive");
        else
            Battle().BattleClicked();
        finger->Seconds(1);
        EXPECT_EQ(opened, c.opened);
        // The alert belongs to the case with 49 coins, the only one below the lowest fee.
        EXPECT_EQ(finger->Exists("AlertPopup"), c.coin < 50);
        EXPECT_EQ(Scene().Searching(), c.searching);
        EXPECT_EQ(Scene().PageView->IsEnabled(), !c.searching);
        // The footer rests at 0 and moves down out of view during a search.
        EXPECT_EQ(Scene().Footer->GetNode().Position().y < -200, c.searching);
        if (c.emptySlotAndSpareBooster) {
            // The picker is offered once; its battle button then searches.
            EXPECT_FALSE(Profile().CanShowBoosterSelect);
            Scene().SearchStarted();
            EXPECT_TRUE(Scene().Searching());
        }
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

// Before the request goes out, SearchEnded brings back the pages and the footer. Afterwards the
// same call does nothing, because the server may already be making the match.
TEST_F(MenuEntry, ACancelledSearchReturnsToTheMenuAndOneWhoseRequestWentOutCannotBeCancelled) {
    Open();
    Scene().SearchStarted();
    finger->Seconds(1);
    Scene().SearchEnded();
    finger->Seconds(1);
    EXPECT_FALSE(Scene().Searching());
    EXPECT_TRUE(Scene().PageView->IsEnabled());
    EXPECT_FLOAT_EQ(Scene().Footer->GetNode().Position().y, 0);
    EXPECT_FALSE(Scene().MatchRequested());

    // The first match's search waits exactly 2 s.
    Scene().SearchStarted();
    // 1.9 s lies just before the 2 s wait ends and 0.2 s more just after it; the new search must
    // count from zero, not from the cancelled one.
    finger->Seconds(1.9f);
    EXPECT_FALSE(Scene().MatchRequested());
    finger->Seconds(0.2f);
    EXPECT_TRUE(Scene().MatchRequested());
    Scene().SearchEnded();
    finger->Seconds(1);
    EXPECT_TRUE(Scene().Searching());

    // Without an answer the search gives up and says so.
    finger->Seconds(9.5f);
    // About 10.6 s after the request went out, by which time the wait has run out.
    EXPECT_TRUE(finger->Exists("AlertPopup"));
    EXPECT_FALSE(Scene().Searching());
    EXPECT_FALSE(Scene().MatchRequested());
    EXPECT_TRUE(Scene().PageView->IsEnabled());
}

// The server refusing the match request, or answering what cannot be read, ends the search at once and says so.
TEST_F(MenuEntry, ARefusedOrUnreadableMatchRequestEndsTheSearchAtOnce) {
    Open();
    // The first answer carries an error; the second reports none, but its match data are empty and
    // cannot be turned into a match.
    for (const char* answer : {R"({"r":"pre_match","n":"pre_match","e":"no_opponent","d":"undefined"})",
                               R"({"r":"pre_match","n":"pre_match","e":"","d":{"match":{},"pm_data":{}}})"}) {
        Scene().SearchStarted();
        finger->Seconds(2.1f);
        ASSERT_TRUE(Scene().MatchRequested()) << answer;
        // Feeds the text in as if it had come from the server, so no connection is needed.
        WSAPI::Instance()->ParseMessage(answer);
        finger->Seconds(1);
        EXPECT_FALSE(Scene().Searching()) << answer;
        EXPECT_FALSE(Scene().MatchRequested()) << answer;
        EXPECT_TRUE(Scene().PageView->IsEnabled()) << answer;
        EXPECT_TRUE(finger->Exists("AlertPopup")) << answer;
        // Clears the alert, so that the next round finds its own and not this one.
        Scene().CloseAllPopups();
        finger->Seconds(1);
    }
}

// The shop's alerts may come while the match request waits: they are shown and the search goes on. After the search
// has given up, a refusal of its request says nothing more.
TEST_F(MenuEntry, OnlyTheAnswerToTheMatchRequestEndsItsWaitAndOneAfterTheGiveUpIsDropped) {
    Open();
    // Counts alerts still on screen; those on their way out are skipped by Up.
    const auto alerts = [this] {
        std::vector<std::string> up = Up();
        return std::count(up.begin(), up.end(), "AlertPopup");
    };
    const auto closeAlerts = [this] {
        for (const auto& child : Scene().Popups->Children())
            if (auto* alert = child->Get<AlertPopup>()) alert->Hide();
        // Hiding takes time, and the next count should start from a clean screen.
        finger->Seconds(1);
    };
    Scene().SearchStarted();
    finger->Seconds(2.1f);
    ASSERT_TRUE(Scene().MatchRequested());
    // One alert posted directly and one caused by a refused purchase: two in all, and neither is
    // the answer to the match request.
    Post(NotifType::ShowAlertPopup, NetTexts::UnknownErrorAlert());
    WSAPI::Instance()->ParseMessage(R"({"r":"purchase","n":"purchase","e":"not_enough_gem","d":"undefined"})");
    finger->Seconds(1);
    EXPECT_EQ(alerts(), 2);
    EXPECT_TRUE(Scene().Searching());
    EXPECT_TRUE(Scene().MatchRequested());
    closeAlerts();

    finger->Seconds(9);
    EXPECT_FALSE(Scene().Searching()) << "no answer in time";
    // The single alert is the one from giving up, as the earlier two have been closed.
    EXPECT_EQ(alerts(), 1);
    closeAlerts();
    for (const char* late : {R"({"r":"pre_match","n":"pre_match","e":"no_opponent","d":"undefined"})",
                             R"({"r":"pre_match","n":"pre_match","e":"","d":{"match":{},"pm_data":{}}})"}) {
        // The search has ended, so neither a refusal nor an unreadable match may raise an alert or
        // disturb the menu.
        WSAPI::Instance()->ParseMessage(late);
        finger->Seconds(1);
        EXPECT_EQ(alerts(), 0) << late;
    }
}

}  // namespace
}  // namespace qv::testing
