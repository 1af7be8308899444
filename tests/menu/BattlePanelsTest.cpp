/*
 * Checks the panels around the battle button: the daily missions bar, the offer corner and the
 * league bar. Each test puts missions, campaigns or leagues into the profile or the store, has the
 * page redraw through Open, UpdateUI or a header notification, and reads the texts, sizes and
 * colours of the panel. The missions bar and the offer also add and remove idle hints, so the hint
 * list is checked together with them. End times are set relative to the current time, with spare
 * seconds that keep the expected text away from a change of minute.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "kit/Palette.h"
#include "menu/BattlePanels/BattlePanels.h"
#include "model/LeagueData.h"
#include "model/LeaguesData.h"
#include "model/ProductsData.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

class BattlePanels : public MenuFixture {
protected:
    // The first done missions stand at 2 of 2 and the first claimed ones are marked claimed, so
    // claimed must not exceed done if the data is to make sense. With 2, 0, 5 two rewards wait;
    // with 2, 2, 5 none does.
    static void Missions(QVProfile& p, int done, int claimed, int total) {
        p.Missions.Data.assign(static_cast<std::size_t>(total), MissionData{});
        for (int i = 0; i < total; ++i) {
            MissionData& m = p.Missions.Data[static_cast<std::size_t>(i)];
            m.Target = 2;
            m.Completed = i < done ? 2 : 0;
            m.Claimed = i < claimed;
        }
    }
    // Hints are recognised by their localized title. The list may be null, which counts as not
    // hinted.
    bool Hinted(const char* key) {
        const auto* hints = Battle().FreeTimeTooltips();
        const std::string title = QVLocalizationManager::Instance()->GetLocalizedValue(key);
        return hints &&
               std::any_of(hints->begin(), hints->end(), [&](const TooltipData& t) { return t.Title == title; });
    }
};

// The same bar goes through all the cases, so the second also proves that a grown claim button
// goes away once its rewards are claimed. The claim button and the renewal time take turns:
// exactly one of them is active.
TEST_F(BattlePanels, TheMissionsBarGrowsItsClaimWhileRewardsWaitAndOtherwiseShowsTheRenewalTime) {
    struct Case {
        const char* what;
        int done, claimed, total;
        const char* figure;  // empty: hidden
        bool claim;
        Color back;
    };
    const Case cases[] = {
        {"two done, none claimed", 2, 0, 5, "2/5", true, kit::palette::Positive},
        {"both done ones claimed", 2, 2, 5, "2<color=#95A5FC>/5</color>", false, kit::palette::Ink},
        {"all claimed", 5, 5, 5, "", false, kit::palette::Ink},
    };
    Open();
    DailyMissionsBar& bar = *Battle().DailyMissions;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Missions(Profile(), c.done, c.claimed, c.total);
        // These are 7530 s. The text drops the odd 30 s and reads 2h 5m.
        Profile().Missions.ExpiresAt = QVConstants::GetEpochTimeSec() + 2 * 3600 + 5 * 60 + 30;
        Battle().UpdateUI();
        finger->Seconds(0.6f);
        // An empty figure begins with the terminating zero, so this compares the text's visibility
        // with whether a figure is expected at all.
        EXPECT_EQ(bar.PercentText->GetNode().IsActiveSelf(), *c.figure != 0);
        if (*c.figure) {
            EXPECT_EQ(bar.PercentText->GetText(), c.figure);
        }
        EXPECT_EQ(bar.MainBg->GetColor(), c.back);
        EXPECT_EQ(bar.ClaimBtn->IsActiveSelf(), c.claim);
        if (c.claim) {
            EXPECT_FLOAT_EQ(bar.ClaimBtn->Size().x, DailyMissionsBar::ClaimWidth);
        }
        EXPECT_EQ(bar.NextMissionText->GetNode().IsActiveSelf(), !c.claim);
        EXPECT_EQ(Hinted("tooltip_mission_claimable_title"), c.claim);
        EXPECT_EQ(finger->ScreenFaults(), std::vector<std::string>{});
    }
    EXPECT_EQ(bar.NextMissionText->GetText(), "2h 5m");
}

TEST_F(BattlePanels, ARedrawWhileRewardsStillWaitLeavesTheClaimButtonGrown) {
    Missions(Profile(), 2, 0, 5);
    Open();
    DailyMissionsBar& bar = *Battle().DailyMissions;
    finger->Seconds(0.6f);
    ASSERT_FLOAT_EQ(bar.ClaimBtn->Size().x, DailyMissionsBar::ClaimWidth);
    Battle().UpdateUI();
    // The smallest width over 40 frames is kept, because a button that shrank and grew again would
    // have the right width at the end and pass a single check.
    float narrowest = DailyMissionsBar::ClaimWidth;
    for (int frame = 0; frame < 40; ++frame) {
        finger->Frames();
        narrowest = std::min(narrowest, bar.ClaimBtn->Size().x);
    }
    EXPECT_GT(narrowest, DailyMissionsBar::ClaimWidth - 1);
}

TEST_F(BattlePanels, TheOfferCountsDownInWholeHoursAndLeavesWhenTheCampaignEnds) {
    UserCampaignData campaign;
    campaign.Offer = true;
    // 25 h and 61.5 s read 25:01:01: hours run past 24 instead of turning into days, and the half
    // second is dropped.
    campaign.EndsAt = QVConstants::GetEpochTimeSec() + 25 * 3600 + 61.5;
    Profile().Campaigns = {campaign};
    Open();
    OfferPanel& offer = *Battle().OfferPanel;
    ASSERT_TRUE(offer.IsShown());
    EXPECT_EQ(offer.RemainingTimeText->GetText(), "25:01:01");
    // Its light turns once a minute, and stands while the page is paused.
    Node& light = *offer.Light1;
    const float from = light.Rotation();
    finger->Seconds(10);
    // One turn a minute is 6 degrees a second, so 10 s make 60. The absolute value accepts either
    // direction.
    EXPECT_NEAR(std::abs(light.Rotation() - from), 60, 1);
    Battle().PauseAnims();
    const float paused = light.Rotation();
    finger->Seconds(2);
    EXPECT_EQ(light.Rotation(), paused);
    Battle().ResumeAnims();
    // The gift takes the finger over the arena band behind it and opens the offer.
    finger->Tap("BattlePage/OfferPanel/Box");
    finger->Seconds(1);
    EXPECT_TRUE(finger->Exists("CampaignSuggestionPopup"));
    // Time up while the page is paused: the panel goes when the page resumes.
    Battle().PauseAnims();
    // 26 hours lead past the end at 25 h 1 min. Nothing is checked until the page has resumed and
    // the panel has had 0.6 s to shrink to scale 0.
    clock.Advance(std::chrono::hours(26));
    Battle().ResumeAnims();
    finger->Seconds(0.6f);
    EXPECT_FALSE(offer.IsShown());
    EXPECT_FLOAT_EQ(offer.GetNode().Scale().x, 0);
    const float gone = light.Rotation();
    finger->Seconds(1);
    EXPECT_EQ(light.Rotation(), gone) << "a hidden offer's light stops";
}

// Each campaign ends 30 s short of the given hours. 5.5 hours become 19770 s, or 05:29:30, while
// the shop campaign has less than an hour left, so the start of the countdown tells which campaign
// was taken. In the last case both share a product, and the popup must still show the 5H 29M of
// the offer and not the campaign found first by product id.
TEST_F(BattlePanels, TheOfferCornerTakesOnlyACampaignMarkedAsAnOfferAndOpensTheOneItCountsDown) {
    // Campaigns without the mark are the shop's promotions; the corner passes over them, also when one comes first.
    auto campaign = [](std::string id, bool offer, double hours) {
        UserCampaignData c;
        c.ProductId = std::move(id);
        c.Offer = offer;
        c.EndsAt = QVConstants::GetEpochTimeSec() + hours * 3600 - 30;
        return c;
    };
    ProductsData products;
    for (const char* id : {"shop_pack", "offer_pack"}) {
        QVProductData& product = products.Products.emplace_back();
        product.ProductId = id;
        product.Currency = QVConstants::Currency::gem;
        product.Cost = 10;
        product.Content = {Reward(QVConstants::RewardType::coin, -1, 500)};
    }
    store->SetProducts(std::move(products));
    struct Case {
        const char* what;
        std::vector<UserCampaignData> campaigns;
        const char* countdown;  // its start; empty: no panel
    };
    const Case cases[] = {
        {"a shop campaign alone", {campaign("shop_pack", false, 1)}, ""},
        {"an offer alone", {campaign("offer_pack", true, 5.5)}, "05:29:"},
        {"a shop campaign before an offer",
         {campaign("shop_pack", false, 1), campaign("offer_pack", true, 5.5)},
         "05:29:"},
        {"the same product run first as a shop campaign",
         {campaign("offer_pack", false, 1), campaign("offer_pack", true, 5.5)},
         "05:29:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh profile for each case, because the one before may have marked its campaigns as
        // converted.
        store->SetProfile(Player());
        Profile().Campaigns = c.campaigns;
        Open();
        OfferPanel& offer = *Battle().OfferPanel;
        const bool shown = *c.countdown != 0;
        EXPECT_EQ(offer.IsShown(), shown);
        EXPECT_EQ(Hinted("tooltip_offer_title"), shown);
        // Neither notification may bring up a panel that was absent or take down one that is
        // shown, so the same state is checked again afterwards.
        Post(QVConstants::NotifType::UpdateHeader, true);
        Post(QVConstants::NotifType::DailyGiftClaimed);
        finger->Seconds(0.6f);
        EXPECT_EQ(offer.IsShown(), shown);
        EXPECT_FLOAT_EQ(offer.GetNode().Scale().x, shown ? 1 : 0);
        if (shown) {
            EXPECT_EQ(offer.RemainingTimeText->GetText().substr(0, 6), c.countdown);
            offer.BtnClicked();
            finger->Seconds(1);
            auto* popup = stage->Scene().GetInChildren<CampaignSuggestionPopup>();
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->RemainingTime->GetText(), "5H 29M") << "the popup offers the campaign counted down";
            popup->GetNode().Destroy();
            finger->Frames(2);
            // Bought, the offer leaves at the next header refresh.
            for (UserCampaignData& held : Profile().Campaigns) held.Converted = held.Offer;
            // Only campaigns marked as offers were set to converted above, so a shop campaign
            // still held here must not keep the corner open or take the offer's place.
            Post(QVConstants::NotifType::UpdateHeader, false);
            finger->Seconds(0.6f);
            EXPECT_FALSE(offer.IsShown());
            EXPECT_FALSE(Hinted("tooltip_offer_title"));
        }
        // Removes the whole page, since the next case builds its own with Open. The two frames let
        // the destruction finish before that.
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

// The league is found by its id 3, although it stands first in the list, and its title is shown in
// capitals. The rank is the player's place in the league's data counted from one: index 2 gives
// RANK #3.
TEST_F(BattlePanels, TheLeagueBarNamesTheLeagueAndRankOrTheLeaderboardOutsideALeague) {
    Open();
    LeagueBar& bar = *Battle().LeagueBar;
    EXPECT_EQ(bar.LeagueText->GetText(), "LEADERBOARD");
    EXPECT_FALSE(bar.RankText->GetNode().IsActiveSelf());
    auto badge = [&bar] { return bar.Icon->Get<Picture>()->GetSprite()->name; };
    EXPECT_EQ(badge(), "icons/symbol_league");

    LeaguesData leagues;
    leagues.Leagues.emplace_back().Id = 3;
    leagues.Leagues.back().Title = "Silver League";
    store->SetLeagues(leagues);
    LeagueData league;
    league.UserLeague.Status = QVConstants::LeaderboardStatus::active;
    league.UserLeague.League = 3;
    league.UserLeague.Data.resize(4);
    // Only this entry carries the player's id, so the rank can come from nowhere else. Renaming it
    // below takes the player out of the list.
    league.UserLeague.Data[2].UId = Profile().UId;
    store->LeagueData = league;
    Battle().UpdateUI();
    EXPECT_EQ(bar.LeagueText->GetText(), "SILVER LEAGUE");
    EXPECT_EQ(bar.RankText->GetText(), "RANK #3");
    EXPECT_EQ(badge(), "icons/league_3");
    // Missing from the league's list, the player reads rank 0.
    store->LeagueData->UserLeague.Data[2].UId = "someone else";
    Battle().UpdateUI();
    EXPECT_EQ(bar.RankText->GetText(), "RANK #0");
    store->LeagueData.reset();
}

}  // namespace
}  // namespace qv::testing
