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
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

class BattlePanels : public MenuFixture {
protected:
    static void Missions(QVProfile& p, int done, int claimed, int total) {
        p.Missions.Data.assign(static_cast<std::size_t>(total), MissionData{});
        for (int i = 0; i < total; ++i) {
            MissionData& m = p.Missions.Data[static_cast<std::size_t>(i)];
            m.Target = 2;
            m.Completed = i < done ? 2 : 0;
            m.Claimed = i < claimed;
        }
    }
    bool Hinted(const char* key) {
        const auto* hints = Battle().FreeTimeTooltips();
        const std::string title = QVLocalizationManager::Instance()->GetLocalizedValue(key);
        return hints &&
               std::any_of(hints->begin(), hints->end(), [&](const TooltipData& t) { return t.Title == title; });
    }
};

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
        Profile().Missions.ExpiresAt = QVConstants::GetEpochTimeSec() + 2 * 3600 + 5 * 60 + 30;
        Battle().UpdateUI();
        finger->Seconds(0.6f);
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
    clock.Advance(std::chrono::hours(26));
    Battle().ResumeAnims();
    finger->Seconds(0.6f);
    EXPECT_FALSE(offer.IsShown());
    EXPECT_FLOAT_EQ(offer.GetNode().Scale().x, 0);
    const float gone = light.Rotation();
    finger->Seconds(1);
    EXPECT_EQ(light.Rotation(), gone) << "a hidden offer's light stops";
}

TEST_F(BattlePanels, TheOfferStaysThroughHeaderRefreshesWhileItsCampaignIsLiveAndGoesOnceItIsBought) {
    // A shop campaign counts as much as a main-page offer: the panel opens whichever is live.
    for (const bool markedOffer : {false, true}) {
        SCOPED_TRACE(markedOffer ? "an offer" : "a shop campaign");
        UserCampaignData campaign;
        campaign.Offer = markedOffer;
        campaign.EndsAt = QVConstants::GetEpochTimeSec() + 3600;
        store->SetProfile(Player());
        Profile().Campaigns = {campaign};
        Open();
        OfferPanel& offer = *Battle().OfferPanel;
        ASSERT_TRUE(offer.IsShown());
        Post(QVConstants::NotifType::UpdateHeader, true);
        Post(QVConstants::NotifType::DailyGiftClaimed);
        finger->Seconds(0.6f);
        EXPECT_TRUE(offer.IsShown());
        EXPECT_FLOAT_EQ(offer.GetNode().Scale().x, 1);
        Profile().Campaigns[0].Converted = true;
        Post(QVConstants::NotifType::UpdateHeader, false);
        finger->Seconds(0.6f);
        EXPECT_FALSE(offer.IsShown());
        stage->Scene().Find("Canvas")->Destroy();
        finger->Frames(2);
    }
}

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
