/*
 * Opens the end-of-match panel with a made-up record and follows its animations, rewards, buttons
 * and emotes through simulated time. Open() builds the panel and hands it the match, the trophy
 * and coin changes and a callback that records how the player leaves. Rewards are booked into
 * UserDataManager as part of Init(), while the visible parts play out over the following seconds,
 * so checks on the store need no waiting and checks on the screen do. Profile, arenas and league
 * data are shared through the store and have to be set before Open().
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/EmojiBubble.h"
#include "engine/core/Dispatcher.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "menu/widgets/MatchSides.h"
#include "model/ArenasData.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "popups/GameEndPopup/GameEndPopup.h"
#include "popups/PopupLayouts.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

using QVConstants::RewardType;
using ::testing::ElementsAre;

// Eight paths, as many as the highest booster id that Open() puts into a record.
std::vector<std::string> Sprites() {
    std::vector<std::string> sprites;
    for (const char* name :
         {"aim", "ball_freeze", "block_freeze", "cannon", "double_goal", "extra_time", "mud", "smoke"})
        sprites.push_back(std::string("icons/booster_") + name);
    return sprites;
}

struct GameEndPopupTest : ::testing::Test {
    GameEndPopupTest() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        // The output writes into the member `sounds`, which outlives it: ResetAll() runs in the
        // destructor body, before the members are destroyed.
        SoundManager::Instance()->SetOutput(std::make_unique<testing::HeardEffects>(sounds));
        QVLocalizationManager::Instance()->Load(R"({"items": [
            {"key": "game_end_close_title", "value": "Close"},
            {"key": "game_end_compare_power_title", "value": "Compare"},
            {"key": "arena_1", "value": "Nebula Dome"}]})");
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        store = &disk.Use();
        QVProfile profile;
        // Shown shortened as "1K", and well above the fee of 150, so a rematch can be paid for
        // unless a test lowers it.
        profile.Coin = 1000;
        profile.Trophy = 900;  // past the tutorials
        // Two usable boosters around an empty slot. The record in Open() names a different set for
        // "me", which tells the two sources apart.
        profile.SelectedBoosters = {4, -1, 2};
        for (int level : {3, 5}) profile.SkillLevels.emplace_back().Level = level;
        store->SetProfile(std::move(profile));
        ArenasData arenas;
        // The same id as in the record made by Open(), so the panel finds the fee here and shows a
        // pot of 2 * 150 = 300.
        arenas.Arenas.emplace_back().Id = 2;
        arenas.Arenas.back().Bet = 150;
        store->SetArenas(std::move(arenas));
    }
    ~GameEndPopupTest() override {
        // The driver was built on the engine and so is released first.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    /// A match in arena 2 that "me" (side 1, or side 2 when `reversed`) ends `mine` to `theirs`.
    QVGameEndPopup& Open(int mine, int theirs, int deltaTrophy, bool reversed = false, int winCoin = 0) {
        Json json = fixture::MatchJson(2, {1}, {5, 6, 7, 8}, 700);
        // With the keys swapped through these references, "me" can be either side while the panel
        // must still put the player on the left.
        Json& me = json["m"][reversed ? "p2" : "p1"];
        Json& them = json["m"][reversed ? "p1" : "p2"];
        me["id"] = "me";
        them["id"] = "rival";
        // Tags in a name must appear as plain characters, so this one is expected back in
        // capitals, brackets included.
        me["nickname"] = "<b>nova</b>";
        them["nickname"] = "kestrel";
        me["score"] = mine;
        them["score"] = theirs;
        me["trophy"] = 1312;
        them["trophy"] = 1288;
        // Not what the panel shows for the player: it takes the two boosters of the profile
        // instead.
        me["selected_boosters"] = {1};
        them["selected_boosters"] = {5, 6, 7, 8};
        me["last_matches"] = {1, 2, 0, 1, 1, 2, 2};  // longer than the row
        them["last_matches"] = Json::array();
        them["skill_levels"] = fixture::SkillLevels({3});  // shorter than mine
        const MatchData match(json, "me", GroupParams());
        PostMatchData pm;
        pm.DeltaTrophy = deltaTrophy;
        pm.WinCoin = winCoin;
        Node* node = engine->GetLayouts().Build(QVGameEndPopup::AssetKey, *scene);
        // EXPECT rather than ASSERT, because ASSERT needs a function that returns void.
        EXPECT_NE(node, nullptr);
        auto& end = *node->Get<QVGameEndPopup>();
        end.Init(
            match, pm, [this](bool again) { backs.push_back(again); }, Sprites());
        return end;
    }

    fixture::StoreOnDisk disk;
    std::unique_ptr<Engine> engine;
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    std::vector<std::string> sounds;
    UserDataManager* store = nullptr;
    // One entry per departure: true for another battle, false for home.
    std::vector<bool> backs;
};

TEST_F(GameEndPopupTest, ThePlayerSideFillsTheLeftColumnWhicheverSideOfTheRecordItIs) {
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        QVGameEndPopup& end = Open(3, 1, 28, reversed);
        EXPECT_EQ(end.Result(), 1);
        EXPECT_EQ(end.Player1Name->GetText(), "<B>NOVA</B>");
        EXPECT_FALSE(end.Player1Name->Style().markup);
        EXPECT_FALSE(end.Player2Name->Style().markup);
        EXPECT_EQ(end.Player2Name->GetText(), "KESTREL");
        // The player's goals come first in both passes, also when the player is side 2 of the
        // record.
        EXPECT_EQ(end.Score->GetText(), "3 - 1");
        EXPECT_EQ(end.P1TrophyText->GetText(), "1312");
        EXPECT_EQ(end.P2TrophyText->GetText(), "1288");
        EXPECT_EQ(end.TotalCoinText->GetText(), "300");
        EXPECT_EQ(end.CoinText->GetText(), "1K");
        // Seven results show their first five; an empty list shows none.
        int shown = 0;
        for (const auto& badge : end.P1Last5MatchesBadges->Badges) shown += badge->IsActiveSelf();
        EXPECT_EQ(shown, 5);
        for (const auto& badge : end.P2Last5MatchesBadges->Badges) EXPECT_FALSE(badge->IsActiveSelf());
        // My boosters from the profile, -1 skipped; four rival entries make smaller icons.
        EXPECT_EQ(end.P1BoostersPanel->Children().size(), 2u);
        EXPECT_EQ(end.P2BoostersPanel->Children().size(), 4u);
        // Four boosters shrink the icons below the size used for three.
        EXPECT_EQ(end.P2BoostersPanel->Children()[0]->Size().x, BoosterIconSize(4));
        EXPECT_LT(BoosterIconSize(4), BoosterIconSize(3));
        // The next pass builds another panel, so this one is removed first.
        end.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(GameEndPopupTest, SkillsComparePairedByPositionAndAMissingRivalSkillCountsAsZero) {
    QVGameEndPopup& end = Open(1, 1, 0);
    const SkillCompare& skills = *end.Skills;
    // Mine 3 and 5, the rival's 3 and none.
    EXPECT_FLOAT_EQ(skills.P1SkillSliders[0]->FillAmount(), 4.0f / 11);
    EXPECT_EQ(skills.P1FieldArrows[0]->GetColor(), Color::White);
    EXPECT_EQ(skills.P2FieldArrows[0]->GetColor(), Color::White);
    EXPECT_FLOAT_EQ(skills.P1SkillSliders[1]->FillAmount(), 6.0f / 11);
    EXPECT_FLOAT_EQ(skills.P2SkillSliders[1]->FillAmount(), 1.0f / 11);
    EXPECT_EQ(skills.P1FieldArrows[1]->GetColor(), SkillCompare::Stronger);
    EXPECT_EQ(skills.P2FieldArrows[1]->GetColor(), SkillCompare::Weaker);
    EXPECT_FLOAT_EQ(SkillCompare::SliderValue(10), 1);
}

TEST_F(GameEndPopupTest, TrophyChangeCountsUpSignedByTheResultAndADrawStaysAtZero) {
    struct Case {
        // `delta` is the change as the player sees it, sign included. The rival's label must show
        // the opposite, and a draw a bare 0 with no sign.
        int mine, theirs, delta;
        int result;
        const char* p1;
        const char* p2;
        Color p1Color;
    };
    const Case cases[] = {
        {3, 1, 28, 1, "+28", "-28", QVGameEndPopup::WIN_COLOR},
        {0, 2, -22, -1, "-22", "+22", QVGameEndPopup::LOSE_COLOR},
        {2, 2, 0, 0, "0", "0", Color::White},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        QVGameEndPopup& end = Open(c.mine, c.theirs, c.delta);
        EXPECT_EQ(end.WinGameEndTop->IsActiveSelf(), c.result == 1);
        EXPECT_EQ(end.LoseGameEndTop->IsActiveSelf(), c.result == -1);
        EXPECT_EQ(end.DrawGameEndTop->IsActiveSelf(), c.result == 0);
        // Both parts end at 1.8 s, which leaves a little room before the final text is read.
        finger->Seconds(2.0f);  // slide-in 0.8 s, count-up 1 s
        EXPECT_EQ(end.Result(), c.result);
        EXPECT_EQ(end.P1DeltaTrophyText->GetText(), c.p1);
        EXPECT_EQ(end.P2DeltaTrophyText->GetText(), c.p2);
        EXPECT_EQ(end.P1DeltaTrophyText->GetColor(), c.p1Color);
        end.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(GameEndPopupTest, AWinBlowsTheTrumpetsThenRaisesTheFlagsUnderConfettiAndCrownsTheWinner) {
    QVGameEndPopup& end = Open(3, 1, 28);
    // With an empty list the loops below would pass without checking anything.
    ASSERT_FALSE(end.Trompets.empty());
    ASSERT_FALSE(end.Flags.empty());
    EXPECT_TRUE(end.CoffettiParticle1->IsPlaying());
    EXPECT_TRUE(end.P1Crown->IsActiveSelf());
    EXPECT_FALSE(end.P2Crown->IsActiveSelf());
    // Times from opening: 1.05 s here, 1.55 s at the next stop and 2.35 s at the last. The flags
    // must not start while the trumpets are still growing.
    finger->Seconds(1.05f);  // slide-in 0.8 s, then halfway through the trumpets
    for (const auto& trumpet : end.Trompets) EXPECT_GT(trumpet->Scale().x, 0.1f);
    for (const auto& flag : end.Flags) EXPECT_EQ(flag->Scale().x, 0);
    finger->Seconds(0.5f);  // the trumpets are in and the flags grow, still leaning
    for (const auto& trumpet : end.Trompets) EXPECT_NEAR(trumpet->Scale().x, 1, 1e-3);
    for (const auto& flag : end.Flags) {
        EXPECT_GT(flag->Scale().x, 0.1f);
        // The absolute value accepts a lean to either side.
        EXPECT_GT(std::abs(flag->Rotation()), 20);
    }
    finger->Seconds(0.8f);  // grown, then straightened
    for (const auto& flag : end.Flags) {
        EXPECT_NEAR(flag->Scale().x, 1, 1e-3);
        EXPECT_NEAR(flag->Rotation(), 0, 1e-3);
    }
    EXPECT_FALSE(end.CoffettiParticle1->Particles().empty());
    end.GetNode().Destroy();
    finger->Frames();

    // A loss crowns the rival; a draw crowns no one; neither throws confetti.
    for (auto [mine, theirs] : {std::pair{0, 2}, std::pair{1, 1}}) {
        SCOPED_TRACE(mine);
        // The change follows the result: -20 for the loss, 0 for the draw.
        QVGameEndPopup& other = Open(mine, theirs, mine < theirs ? -20 : 0);
        finger->Seconds(2.5f);
        EXPECT_FALSE(other.CoffettiParticle1->IsAlive());
        EXPECT_FALSE(other.P1Crown->IsActiveSelf());
        EXPECT_EQ(other.P2Crown->IsActiveSelf(), mine < theirs);
        other.GetNode().Destroy();
        finger->Frames();
    }
}

TEST_F(GameEndPopupTest, ALossShakesTheCupAloneThenCracksItFromTheRimDown) {
    QVGameEndPopup& end = Open(0, 2, -22);
    ASSERT_TRUE(end.LoseCup);
    ASSERT_TRUE(end.CupCrackRect);
    // A copy taken at rest, used below as the size the crack has to reach.
    const Vec2 cup = end.LoseCup->Size();
    finger->Seconds(0.96f);  // slide-in 0.8 s, then the shake's wait
    float tilt = 0;
    // Thirty steps of 0.03 s cover 0.9 s. The rotation swings through zero, so a single sample
    // could miss the shake; the largest tilt cannot be hidden that way.
    for (int i = 0; i < 30; ++i) {
        finger->Seconds(0.03f);
        tilt = std::max(tilt, std::abs(end.LoseCup->Rotation()));
        EXPECT_EQ(end.LoseGameEndTop->Rotation(), 0) << "the ribbon stays still";
        EXPECT_EQ(end.CupCrackRect->Size().y, 0) << "no crack while it shakes";
    }
    EXPECT_GT(tilt, 0.2f);
    // Now at 2.05 s, with the crack between nothing and the cup's height; 0.2 s later it must have
    // reached the bottom.
    finger->Seconds(0.19f);  // the shake is over and the crack on its way down
    EXPECT_GT(end.CupCrackRect->Size().y, 0);
    EXPECT_LT(end.CupCrackRect->Size().y, cup.y);
    finger->Seconds(0.2f);
    EXPECT_NEAR(end.CupCrackRect->Size().y, cup.y, 1e-3);
    // The crack grows in height alone; its width is the cup's.
    EXPECT_EQ(end.CupCrackRect->Size().x, cup.x);
    EXPECT_NEAR(end.LoseCup->Rotation(), 0, 1e-3);
}

TEST_F(GameEndPopupTest, RewardsAddUpAcrossMatchesAndTheLeagueScoreCountsTheNetWin) {
    // The league score is counted only while league data is present; the last match below runs
    // without it.
    store->LeagueData.emplace();
    // Destroyed at once, with no time passing, so the rewards must have been booked on opening and
    // not at the end of an animation.
    Open(3, 0, 20, false, 400).GetNode().Destroy();
    Open(0, 1, -15, false, 0).GetNode().Destroy();
    Open(2, 1, 10, false, 300).GetNode().Destroy();
    ASSERT_TRUE(store->LastMatchRewards);
    std::vector<std::pair<RewardType, int>> booked;
    for (const Reward& r : *store->LastMatchRewards) booked.emplace_back(r.RewardType, r.Amount);
    // Trophies add up the gains, 20 + 10 = 30, and the loss of 15 is not taken off. Coins are 400
    // + 0 + 300 = 700.
    EXPECT_THAT(booked, ElementsAre(std::pair{RewardType::trophy, 30}, std::pair{RewardType::coin, 700}));
    // Each win adds its coins less the fee, 250 and then 150. The lost match adds nothing and does
    // not take its fee off either.
    EXPECT_EQ(store->LeagueDeltaCoin, (400 - 150) + (300 - 150));

    store->LeagueData.reset();
    Open(1, 0, 5, false, 200);
    // Still the 400 from before: without league data the win of 200 leaves the score alone.
    EXPECT_EQ(store->LeagueDeltaCoin, 400);
}

TEST_F(GameEndPopupTest, ButtonsAppearAfterTheCoinsAndEachLeavesOnce) {
    for (bool again : {false, true}) {
        SCOPED_TRACE(again);
        // The vector lives as long as the fixture, so the first pass's entry would spoil the
        // second's check.
        backs.clear();
        QVGameEndPopup& end = Open(3, 1, 28);
        EXPECT_FALSE(end.GoHomeBtn->IsActiveSelf());
        finger->Seconds(4.0f);
        EXPECT_FALSE(end.BattleBtn->IsActiveSelf());
        // That makes 5.6 s, just past the 0.8 + 2 + 2.5 = 5.3 s after which the buttons are due.
        finger->Seconds(1.6f);  // slide-in, 2 s to the coins, 2.5 s of coins
        ASSERT_TRUE(end.BattleBtn->IsActiveSelf());
        Button& button = *(again ? end.BattleBtn : end.GoHomeBtn)->Get<Button>();
        finger->Tap(again ? "GameEndPopup/Content/Battle" : "GameEndPopup/Content/Home");
        // A second click straight on the button, after the tap has already left. The single entry
        // in `backs` shows that it is ignored.
        button.OnClick(PointerEvent{});
        EXPECT_THAT(backs, ElementsAre(again));
        finger->Seconds(1.0f);
        // The panel removes itself after leaving; nothing here destroys it.
        EXPECT_FALSE(finger->Exists("GameEndPopup"));
    }
}

TEST_F(GameEndPopupTest, APlayerWhoCannotPayTheFeeIsOfferedOnlyHomeCentred) {
    // Below the fee of 150, so another battle is out of reach.
    store->Profile()->Coin = 100;
    QVGameEndPopup& end = Open(0, 1, -10);
    // Enough after a loss, although the buttons of a win are not due until 5.3 s.
    finger->Seconds(5.0f);
    EXPECT_TRUE(end.GoHomeBtn->IsActiveSelf());
    EXPECT_FALSE(end.BattleBtn->IsActiveSelf());
    // With no battle button beside it, home moves to the middle.
    EXPECT_EQ(end.GoHomeBtn->Position().x, 0);
}

TEST_F(GameEndPopupTest, AnArenaMissingFromTheCatalogueCountsAsNoFee) {
    // Replaces the catalogue with an empty one. The fee then falls back to 0, so the pot is 0, the
    // league score takes the full 100 coins, and the battle button is offered as usual.
    store->SetArenas(ArenasData());
    store->LeagueData.emplace();
    QVGameEndPopup& end = Open(2, 0, 12, false, 100);
    EXPECT_EQ(end.ArenaBet(), 0);
    EXPECT_EQ(end.TotalCoinText->GetText(), "0");
    EXPECT_EQ(store->LeagueDeltaCoin, 100);
    finger->Seconds(6.0f);
    EXPECT_TRUE(end.BattleBtn->IsActiveSelf());
}

TEST_F(GameEndPopupTest, EmotesShowBesideTheirSideAndTheOwnOneClosesThePanel) {
    QVGameEndPopup& end = Open(1, 0, 5);
    finger->Seconds(1.0f);
    end.SendEmoji(QVConstants::EmojiType::angry, BlockTypes::p2);
    EXPECT_TRUE(end.Player2Emoji->IsActiveSelf());
    // The bubble is the match's own.
    for (const Ref<Node>& bubble : {end.Player1Emoji, end.Player2Emoji}) {
        const Node* art = bubble->Find("Bubble");
        ASSERT_NE(art, nullptr);
        ASSERT_NE(art->Get<Picture>()->GetSprite(), nullptr);
        EXPECT_EQ(art->Get<Picture>()->GetSprite()->name, "match/emote_bubble");
    }
    EXPECT_EQ(end.Player2Emoji->Get<EmojiBubble>()->Emoji->GetSprite()->name, "icons/emote_angry");
    // Each bubble sits on the outer side of its name: right of the rival's here, left of the
    // player's further down.
    EXPECT_GT(end.Player2Emoji->Position().x, end.Player2Name->GetNode().Position().x);
    end.ToggleEmojis();
    finger->Seconds(0.4f);
    EXPECT_TRUE(end.EmojiPanel->IsActiveSelf());
    finger->Tap("GameEndPopup/Content/EmojiPanel/Emoji4");
    // The flag drops at once, but the node stays active until the closing animation has played,
    // hence the wait before it is checked.
    EXPECT_FALSE(end.EmojiPanelShown());
    EXPECT_TRUE(end.Player1Emoji->IsActiveSelf());
    EXPECT_LT(end.Player1Emoji->Position().x, end.Player1Name->GetNode().Position().x);
    finger->Seconds(0.4f);
    EXPECT_FALSE(end.EmojiPanel->IsActiveSelf());

    // A second emote restarts the bubble with its sound and rocking and shows for its full 3 s.
    finger->Seconds(1.2f);
    // Drops what was heard so far, so that the list holds the second emote's sound alone.
    sounds.clear();
    end.SendEmoji(QVConstants::EmojiType::kisser, BlockTypes::p2);
    EXPECT_THAT(sounds, ElementsAre(SoundManager::EMOJI_KISS));
    finger->Seconds(0.5f);
    EXPECT_NE(end.Player2Emoji->Get<EmojiBubble>()->Emoji->GetNode().Rotation(), 0);
    // 2.8 s after the second emote. Had the bubble kept its first timer, it would have gone about
    // 1.8 s ago.
    finger->Seconds(2.3f);
    EXPECT_TRUE(end.Player2Emoji->IsActiveSelf());
    EXPECT_FLOAT_EQ(end.Player2Emoji->Opacity(), 1);
    // At 3.4 s the full 3 s are over and the bubble has to be gone.
    finger->Seconds(0.6f);
    EXPECT_FALSE(end.Player2Emoji->IsActiveSelf());

    // The same call opens and closes the comparison, and the label names what the next press will
    // do.
    end.ComparePowerButton();
    EXPECT_TRUE(end.PlayerValuesPanel->IsActiveSelf());
    EXPECT_EQ(end.ComparePowerBtnText->GetText(), "Close");
    end.ComparePowerButton();
    EXPECT_EQ(end.ComparePowerBtnText->GetText(), "Compare");
}

}  // namespace
}  // namespace qv
