/*
 * Drives the match-search screen through simulated time and reads back its labels, sprites,
 * sliders and opacity. The fixture builds an engine, a scene, a stored profile and one popup, and
 * the tests move the clock with finger->Seconds() between calls on that popup. A search starts
 * with StartSearch() and ends either in CancelSearchOpp(), or in CloseCancelButton() followed by
 * OnMatchCreated(). The services and the Dispatcher are shared by the whole process, so the
 * fixture clears them before and after each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Dispatcher.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "frame/QVServices.h"
#include "frame/SoundManager.h"
#include "menu/widgets/MatchSides.h"
#include "model/QVArenaData.h"
#include "model/UserDataManager.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"
#include "popups/PopupLayouts.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"
#include "tests/support/PopupFixture.h"

namespace qv {
namespace {

struct FindMatchPopupTest : ::testing::Test {
    // Order matters here: the layouts are registered before Build() looks the popup up by its key,
    // and the profile is stored first so that the player's name, boosters and skill levels are
    // there to be read.
    FindMatchPopupTest() {
        QVServices::ResetAll();
        Dispatcher::Clear();
        engine = std::make_unique<Engine>();
        QVLocalizationManager::Instance()->Load(R"({"items": [{"key": "arena_2", "value": "Frost Lagoon"}]})");
        RegisterPopupLayouts(engine->GetLayouts());
        scene = &engine->AddScene("Main");
        finger = std::make_unique<UiDriver>(*engine);
        UserDataManager& store = disk.Use();
        QVProfile profile;
        profile.Nickname = "nova";
        profile.Trophy = 1284;
        // -1 is an empty slot. It gives no icon but still counts towards the icon size, so this
        // makes three icons of size BoosterIconSize(4).
        profile.SelectedBoosters = {1, -1, 3, 4};
        // Against the rival's 6, 4 and nothing in Match(), these levels give one weaker, one equal
        // and one stronger skill.
        for (int level : {4, 4, 10}) profile.SkillLevels.emplace_back().Level = level;
        store.SetProfile(std::move(profile));
        find = engine->GetLayouts().Build(FindMatchPopup::AssetKey, *scene)->Get<FindMatchPopup>();
        find->Init({"icons/booster_aim", "icons/booster_ball_freeze", "icons/booster_block_freeze",
                    "icons/booster_cannon", "icons/booster_double_goal"},
                   {{1, "skins/bar_1"}, {2, "skins/bar_2"}}, [this] { ++cancels; });
        QVArenaData arena;
        // The base id picks the text "arena_2" and the title follows it, which makes "FROST LAGOON
        // - ICE RINK".
        arena.BaseArenaId = 2;
        arena.Title = "Ice Rink";
        // The pot holds the bet of both players, so it has to count up to 2 * 150 = 300.
        arena.Bet = 150;
        find->UpdateArenaData(arena);
    }
    ~FindMatchPopupTest() override {
        // The driver was made from *engine, so it goes before the engine does.
        finger.reset();
        engine.reset();
        QVServices::ResetAll();
        Dispatcher::Clear();
    }

    /// A record in which "me" is side 1, or side 2 when `reversed`.
    MatchData Match(bool reversed) {
        Json json = fixture::MatchJson(5, {}, {});
        // Only the two keys depend on `reversed`; everything below is written through these
        // references, so both passes can share one set of expectations.
        Json& me = json["m"][reversed ? "p2" : "p1"];
        Json& them = json["m"][reversed ? "p1" : "p2"];
        me["id"] = "me";
        them["id"] = "rival";
        // Three results here and two for the rival, so the badge counts tell which list filled
        // which row.
        me["last_matches"] = {1, 1, 1};
        them["nickname"] = "kestrel";
        them["trophy"] = 1310;
        them["last_matches"] = {2, 0};
        them["selected_boosters"] = {5, -1};
        them["selected_bar"] = 2;
        // Two entries against the player's three: the third skill has no rival value and must come
        // out as weaker for the rival.
        them["skill_levels"] = {{{"skill_type", "length"}, {"level", 6}}, {{"skill_type", "speed"}, {"level", 4}}};
        return MatchData(json, "me", GroupParams());
    }
    // Adds each flag as 0 or 1, so children that exist but are switched off are not counted.
    static int Active(const Node& node) {
        int active = 0;
        for (const auto& child : node.Children()) active += child->IsActiveSelf();
        return active;
    }
    int Shown(const ResultBadges& row) const {
        int shown = 0;
        for (const auto& badge : row.Badges) shown += badge->IsActiveSelf();
        return shown;
    }

    // Declared first and therefore destroyed last, after the destructor body has reset the
    // services that use the store.
    fixture::StoreOnDisk disk;
    std::unique_ptr<Engine> engine;
    // This and `find` are not owned: they point at things built inside the engine and are valid
    // until engine.reset().
    Node* scene = nullptr;
    std::unique_ptr<UiDriver> finger;
    FindMatchPopup* find = nullptr;
    int cancels = 0;
};

TEST_F(FindMatchPopupTest, TheSearchFadesInThenNamesFlickerUntilCancelFadesItOut) {
    EXPECT_EQ(find->GetNode().Opacity(), 0);
    EXPECT_EQ(find->ArenaLabel->GetText(), "FROST LAGOON - ICE RINK");
    // The backdrop's art is packed only while the screen shows, and then the halves draw from it.
    SpriteStore& sprites = SpriteStore::Instance();
    EXPECT_FALSE(sprites.IsLoaded("versus"));
    int closed = 0;
    find->StartSearch([&] { ++closed; });
    EXPECT_TRUE(find->IsOpen());
    EXPECT_TRUE(sprites.IsLoaded("versus"));
    const Sprite* halves = scene->Find("FindMatchPopup/Content/Halves")->Get<Picture>()->GetSprite();
    EXPECT_EQ(halves, sprites.Find("backgrounds/versus"));
    EXPECT_EQ(find->P1Nickname->GetText(), "NOVA");
    EXPECT_EQ(find->P2Nickname->GetText(), "");
    // Four selected slots, one empty: three small icons.
    ASSERT_EQ(Active(*find->P1BoostersPanel), 3);
    EXPECT_EQ(find->P1BoostersPanel->Children().back()->Size().x, BoosterIconSize(4));
    // Longer than the fade-in, whose end calls the closure exactly once.
    finger->Seconds(0.35f);
    EXPECT_EQ(closed, 1);
    EXPECT_FLOAT_EQ(find->GetNode().Opacity(), 1);
    std::set<std::string> names;
    // Five samples 0.2 s apart. Three different names are enough, since a name may come up twice,
    // but an empty one must not appear.
    for (int i = 0; i < 5; ++i) {
        names.insert(find->P2Nickname->GetText());
        finger->Seconds(0.2f);
    }
    EXPECT_GE(names.size(), 3u);
    EXPECT_FALSE(names.contains(""));

    // The tap only hands the cancel on: the screen's one sound is the ticks of the pot.
    std::vector<std::string> sounds;
    // HeardEffects writes into this local vector, so the output is taken away again before the
    // vector goes out of scope.
    SoundManager::Instance()->SetOutput(std::make_unique<testing::HeardEffects>(sounds));
    finger->Tap("FindMatchPopup/Content/Cancel");
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(sounds, std::vector<std::string>{});
    SoundManager::Instance()->SetOutput(nullptr);
    // The tap merely raised the counter. Closing is a separate call that the owner of the popup
    // has to make, as is done here.
    find->CancelSearchOpp();
    EXPECT_FALSE(find->IsOpen());
    const std::string last = find->P2Nickname->GetText();
    // IsOpen() turns false at once while the fade takes time; the name must stay frozen during it.
    finger->Seconds(0.4f);
    EXPECT_EQ(find->P2Nickname->GetText(), last);
    EXPECT_EQ(find->GetNode().Opacity(), 0);
    EXPECT_FALSE(sprites.IsLoaded("versus"));
    // Hidden, the screen lets the menu's taps through.
    EXPECT_FALSE(find->PopupCanvasGroup->blocksPointer);
}

TEST_F(FindMatchPopupTest, ACancelDuringTheFadeInStopsItBeforeTheSearchBegins) {
    int closed = 0;
    find->StartSearch([&] { ++closed; });
    // Still inside the fade-in, which is over by 0.35 s.
    finger->Seconds(0.1f);
    find->CancelSearchOpp();
    finger->Seconds(1.0f);
    EXPECT_EQ(closed, 0);
    // An empty name shows that the flicker never started, even a full second later.
    EXPECT_EQ(find->P2Nickname->GetText(), "");
    EXPECT_EQ(find->GetNode().Opacity(), 0);
}

TEST_F(FindMatchPopupTest, OnceTheRequestIsOutTheCancelButtonIsGoneAndTheCountDownShows) {
    find->StartSearch({});
    finger->Seconds(0.35f);
    find->CloseCancelButton();
    EXPECT_FALSE(find->CancelButton->IsActiveSelf());
    EXPECT_TRUE(find->RemainingTimeContainer->IsActiveSelf());
    // Called directly, past the hidden button: the handler itself must refuse once the request is
    // out.
    find->CancelClicked();
    EXPECT_EQ(cancels, 0);
}

TEST_F(FindMatchPopupTest, TheFoundMatchIsIntroducedCountedDownAndTheScreenResets) {
    // Both passes use the same popup, so the second also proves that the first one left it ready
    // for another search.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed);
        find->StartSearch({});
        finger->Seconds(0.35f);
        find->CloseCancelButton();
        find->OnMatchCreated(Match(reversed));
        EXPECT_EQ(find->P2Nickname->GetText(), "KESTREL");
        EXPECT_EQ(find->P2TrophyText->GetText(), "1310");
        EXPECT_TRUE(find->P2Last5MatchContainer->IsActiveSelf());
        EXPECT_EQ(Shown(*find->P1Last5MatchesBadges), 3);
        EXPECT_EQ(Shown(*find->P2Last5MatchesBadges), 2);
        EXPECT_EQ(Active(*find->P2BoostersPanel), 1);
        // ASSERT ends the test here, because the next line dereferences the result.
        ASSERT_NE(find->P2Bar->Find("Skin"), nullptr);
        EXPECT_EQ(find->P2Bar->Find("Skin")->Get<Picture>()->GetSprite(), SpriteStore::Instance().Find("skins/bar_2"));
        EXPECT_EQ(find->P1Bar->Find("Skin")->Get<Picture>()->GetSprite(), SpriteStore::Instance().Find("skins/bar_1"));

        // Times add up from OnMatchCreated(): 1.05 s here, then 2.15, 5.3, 6.1 and 7.2 s.
        finger->Seconds(1.05f);
        const SkillCompare& skills = *find->Skills;
        // Mine 4, 4, 10 against 6, 4 and none.
        EXPECT_FLOAT_EQ(skills.P1SkillSliders[0]->FillAmount(), 5.0f / 11);
        EXPECT_FLOAT_EQ(skills.P2SkillSliders[0]->FillAmount(), 7.0f / 11);
        EXPECT_EQ(skills.P1FieldArrows[0]->GetColor(), SkillCompare::Weaker);
        EXPECT_EQ(skills.P2FieldArrows[0]->GetColor(), SkillCompare::Stronger);
        EXPECT_EQ(skills.P1FieldArrows[1]->GetColor(), Color::White);
        // The fills are white and take the arrows' colours: white on both sides when the levels are equal.
        EXPECT_EQ(skills.P1SkillSliders[1]->GetSprite(), SpriteStore::Instance().Find("ui/progress_fill_white"));
        EXPECT_EQ(skills.P1SkillSliders[0]->GetColor(), SkillCompare::Weaker);
        EXPECT_EQ(skills.P2SkillSliders[0]->GetColor(), SkillCompare::Stronger);
        EXPECT_EQ(skills.P1SkillSliders[1]->GetColor(), Color::White);
        EXPECT_EQ(skills.P2SkillSliders[1]->GetColor(), Color::White);
        EXPECT_EQ(skills.P1SkillSliders[2]->GetColor(), SkillCompare::Stronger);
        EXPECT_EQ(skills.P2SkillSliders[2]->GetColor(), SkillCompare::Weaker);
        EXPECT_FLOAT_EQ(skills.P1SkillSliders[2]->FillAmount(), 1);
        EXPECT_EQ(find->TimeFace(), 0);

        finger->Seconds(1.1f);  // the pot has counted
        EXPECT_EQ(find->TotalCoinText->GetText(), "300");
        EXPECT_EQ(find->AnimCoins.size(), size_t{FindMatchPopup::CoinCount});
        EXPECT_EQ(find->Content->Rotation(), 0) << "the shakes have settled";
        finger->Seconds(3.15f);  // 5.3 s in: the last second
        EXPECT_EQ(find->TimeFace(), 4);
        EXPECT_TRUE(find->IsOpen());
        finger->Seconds(0.8f);
        EXPECT_EQ(find->TimeFace(), 5);
        EXPECT_FALSE(find->IsOpen());
        finger->Seconds(1.1f);
        EXPECT_EQ(find->GetNode().Opacity(), 0);
        EXPECT_FALSE(find->P2Last5MatchContainer->IsActiveSelf());
        EXPECT_TRUE(find->CancelButton->IsActiveSelf());
        EXPECT_EQ(find->TotalCoinText->GetText(), "0");
        // The skin and the coins are looked up only after Frames() has run, once their removal has
        // gone through.
        finger->Frames();
        EXPECT_EQ(find->P2Bar->Find("Skin"), nullptr);
        EXPECT_TRUE(find->CreditsPanel->Find("Coin") == nullptr);
    }
}

}  // namespace
}  // namespace qv
