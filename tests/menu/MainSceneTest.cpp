/*
 * Runs the whole main scene as a player meets it: three pages side by side, the tab bar below,
 * headers, popups, alerts and the battle button. Input arrives through the fixture's finger or as
 * posted notifications, then time is advanced until animations settle and the state is read from
 * the scene. ExpectOn ties the page view, the drawn layers, the tab captions and the scroll
 * position together, so a page change counts only when they agree. Screen coordinates grow upward,
 * and the layout tests rely on that.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "frame/NotifType.h"
#include "frame/QVButtonAnimation.h"
#include "frame/QVScreenScaler.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/QVFooter.h"
#include "menu/QVPageView.h"
#include "menu/widgets/MainMenuHeader.h"
#include "model/BoxPosibility.h"
#include "model/QVAlertData.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "tests/menu/MenuFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

UserSkillLevel Skill(QVConstants::SkillType type, int level) {
    UserSkillLevel skill;
    skill.SkillType = type;
    skill.Level = level;
    return skill;
}

class MainScene : public MenuFixture {
protected:
    QVPageView& Pages() { return *Scene().PageView; }
    QVFooter& Footer() { return *Scene().Footer; }
    // Pages and tabs share their numbering: 0 is the inventory, 1 the battle page and 2 the shop.
    bool Selected(int page) { return Pages().PagesScripts[static_cast<std::size_t>(page)]->IsSelected; }
    bool Drawn(int page) { return Pages().PageLayers[static_cast<std::size_t>(page)]->IsEnabled(); }
    float Caption(int tab) { return Footer().MenuButtons[static_cast<std::size_t>(tab)]->Label->Opacity(); }
    /// Only `page` is selected, drawn, and shown on the tab bar.
    void ExpectOn(int page) {
        EXPECT_EQ(Pages().GetPage(), page);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Selected(i), i == page);
            EXPECT_EQ(Drawn(i), i == page);
            EXPECT_FLOAT_EQ(Caption(i), i == page ? 1.0f : 0.0f);
        }
        // Three pages spread over a scroll range of 0 to 1, so they rest at 0, 0.5 and 1. The
        // narrow tolerance means the scroll must have settled before this is called.
        EXPECT_NEAR(Pages().Scroller->NormalizedPosition().x, page * 0.5f, 0.01f);
    }
    // The request travels as a list of plain integers, so the type is cast before it is posted.
    void Navigate(NavigationType type) { Post(NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)}); }
};

TEST_F(MainScene, OpensOnTheBattlePageAndSlidesTheTabBarInAfterHalfASecond) {
    // Builds the scene directly and counts time from there. At 0.4 seconds the bar must still be
    // more than 200 below its place; at 1.4 seconds it rests at 0.
    GetLayouts().BuildInto(SceneManager::MainScene, stage->Scene());
    finger->Seconds(0.4f);
    EXPECT_LT(Scene().Footer->GetNode().Position().y, -200);
    finger->Seconds(1.0f);
    EXPECT_FLOAT_EQ(Scene().Footer->GetNode().Position().y, 0);
    ExpectOn(1);
    EXPECT_TRUE(finger->Exists("BattlePage/BattleActive"));
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
    // Takes a picture only when QV_SHOTS names a folder; without the variable the test leaves no
    // file.
    if (const char* shots = std::getenv("QV_SHOTS")) stage->Shoot(std::string(shots) + "/BattlePage.png");
}

TEST_F(MainScene, OnAPhoneWithANotchTheBarsKeepToTheSafeAreaAndTheirBackingsReachTheScreensEdges) {
    // Leaves 102 free at the bottom and 132 at the top: the height is 1686, so the safe area ends
    // at 1788.
    const Rect safe{0, 102, 1080, 1920 - 132 - 102};
    // Set before the scene is built, so that the bars are laid out with it from the start.
    stage->GetEngine().SetSafeArea(safe);
    Open();
    const Node& header = Scene().MainPage->Header->GetNode();
    const Node& footer = Scene().Footer->GetNode();
    EXPECT_FLOAT_EQ(header.ScreenRect().Max().y, safe.Max().y);
    EXPECT_FLOAT_EQ(footer.ScreenRect().y, safe.y);
    // Each bar's "Icon" is its backing, which ignores the safe area and runs on to 1920 at the top
    // and 0 at the bottom.
    EXPECT_FLOAT_EQ(header.Find("Icon")->ScreenRect().Max().y, 1920);
    EXPECT_FLOAT_EQ(footer.Find("Icon")->ScreenRect().y, 0);
    // What the player touches lies in the safe area: the avatar under the notch, the tabs above the home area.
    EXPECT_LT(finger->Reach("BattlePage/Header/Profile").y, safe.Max().y);
    EXPECT_GT(finger->Reach("Footer/Tab2").y, safe.y);
    finger->Tap("Footer/Tab2");
    finger->Seconds(1);
    EXPECT_EQ(Pages().GetPage(), 2);
    // Later tests in this process find the cut-off heights of a screen without a notch.
    stage->GetEngine().SetSafeArea({0, 0, 1080, 1920});
    // Has to follow the reset above, since it works from the safe area that is set when it runs.
    QVScreenScaler::SafePanel(stage->Scene());
}

class WideMainScene : public MainScene {
protected:
    // The constructor runs before SetUp, so the window size is in place when the fixture prepares
    // the stage.
    WideMainScene() { window = {1536, 2048}; }
};

// A tablet's screen keeps the phone's height: the page is drawn at a phone's size in a column in the middle, with
// room at the sides, rather than squeezed into a screen as wide as a phone's and short of its height.
TEST_F(WideMainScene, OnATabletThePageKeepsItsSizeInTheMiddleOfTheScreen) {
    Open();
    const Vec2 screen = stage->GetEngine().ScreenSize();
    // The height is fixed at 1920 and the width follows the window's shape: 1536 * 1920 / 2048 =
    // 1440.
    ASSERT_EQ(screen, Vec2(1440, 1920));
    const Rect battle = finger->Find("BattlePage/BattleActive").ScreenRect();
    EXPECT_FLOAT_EQ(battle.width, 640);
    EXPECT_FLOAT_EQ(battle.Center().x, screen.x / 2);
    const Rect fee = Battle().ArenaSelectPanel->BetPanel->ScreenRect();
    EXPECT_GT(fee.y, battle.Max().y);
    EXPECT_FLOAT_EQ(Battle().Header->GetNode().ScreenRect().Max().y, screen.y);
    // The column is 1080 wide, which leaves (1440 - 1080) / 2 = 180 at either side. The avatar's
    // centre lies 80 inside the column, at 260, and the first tab below starts at 180.
    EXPECT_FLOAT_EQ(finger->Find("BattlePage/Header/Profile").ScreenRect().Center().x, (screen.x - 1080) / 2 + 80);
    const Node& footer = Scene().Footer->GetNode();
    EXPECT_FLOAT_EQ(footer.ScreenRect().height, 164);
    // With y growing upward, the footer's top edge must stay under the bottom edge of the battle
    // button, as the fee panel must stay above its top.
    EXPECT_LT(footer.ScreenRect().Max().y, battle.y);
    EXPECT_FLOAT_EQ(finger->Find("Footer/Tab1").ScreenRect().Center().x, screen.x / 2);
    EXPECT_FLOAT_EQ(finger->Find("Footer/Tab0").ScreenRect().x, (screen.x - 1080) / 2);
    EXPECT_TRUE(finger->ScreenFaults().empty()) << ::testing::PrintToString(finger->ScreenFaults());
}

TEST_F(MainScene, TabsAndSwipesChangeThePage) {
    Open();
    finger->Tap("Footer/Tab2");
    finger->Seconds(0.6f);
    ExpectOn(2);
    finger->Tap("Footer/Tab0");
    finger->Seconds(0.6f);
    ExpectOn(0);

    // The number of steps sets the pace: the same kind of drag is a fling in 4 steps and a slow
    // drag in 60 or 90.
    struct Swipe {
        const char* what;
        int from;
        float dx;  // screen pixels, + toward the right
        int steps;
        int to;
    };
    // Dragging left brings in the page on the right. For slow drags the distance decides: 120 of
    // 1080 is about 0.11 of a page and springs back, while 500 is about 0.46 and moves on. A fling
    // of 300 moves on by its speed, unless there is no page on that side.
    const Swipe swipes[] = {
        {"a fling to the left goes on to the next page", 1, -300, 4, 2},
        {"a fling to the right goes back", 1, 300, 4, 0},
        {"a fling past the first page stays on it", 0, 300, 4, 0},
        {"a fling past the last page stays on it", 2, -300, 4, 2},
        {"a slow short drag springs back", 1, -120, 60, 1},
        {"a slow drag beyond a fifth of the way moves on", 1, -500, 90, 2},
    };
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(s.what);
        // Sets the starting page afresh, so one swipe's outcome does not carry over into the next.
        Pages().PageSelected(s.from);
        finger->Seconds(0.6f);
        // On the battle page the arena carousel takes drags of its own; the battle button lets them through.
        finger->Drag(s.from == 1 ? "BattlePage/BattleActive" : "PageView", {s.dx, 0}, s.steps);
        finger->Seconds(0.7f);
        ExpectOn(s.to);
    }
}

TEST_F(MainScene, NavigationMovesBetweenPagesAndFreesRequestsThatCannotBeServed) {
    Open();
    Navigate(NavigationType::shop_gem_section);
    finger->Seconds(0.6f);
    ExpectOn(2);
    Navigate(NavigationType::main_page);
    finger->Seconds(0.6f);
    ExpectOn(1);
    Navigate(NavigationType::inventory_page);
    finger->Seconds(0.6f);
    ExpectOn(0);

    // A popup that no layout builds yet: the veil fades again and nothing is left hanging.
    Post(NotifType::ShowShopPackDetailsPopup, BoxPosibility{});
    finger->Seconds(0.8f);
    // With no popup to show, the request must be cleared again, or the scene would go on believing
    // that one is open under its veil.
    EXPECT_EQ(Scene().CurrentPopup(), NavigationType::none);
    EXPECT_FALSE(Scene().MainLoadingLayout->IsActiveSelf());
    // The inventory is still the open page, so the battle page must not be focused and selected at
    // once.
    EXPECT_TRUE(Battle().IsFocused() == false || Battle().IsSelected == false);
}

TEST_F(MainScene, BackReturnsToTheBattlePageAndThereAsksBeforeLeaving) {
    Open();
    finger->Tap("Footer/Tab2");
    finger->Seconds(0.6f);
    finger->Back();
    finger->Seconds(0.6f);
    ExpectOn(1);
    // The first press was used up by leaving the shop. Only a press on the battle page itself
    // raises the question.
    EXPECT_FALSE(finger->Exists("AlertPopup"));
    finger->Back();
    finger->Seconds(1.0f);
    ASSERT_TRUE(finger->Exists("AlertPopup"));
    // The second button is "No": the alert goes and no quit has been requested.
    finger->Tap("AlertPopup/Btn2");
    finger->Seconds(1.0f);
    EXPECT_FALSE(finger->Exists("AlertPopup"));
    EXPECT_FALSE(stage->GetEngine().QuitRequested());
}

TEST_F(MainScene, TheBattlePageKeepsAnimatingUnderAnAlertAndAfterIt) {
    Open();
    finger->Seconds(2.0f);
    // The battle button's light keeps sweeping: over four seconds it is seen in more than one place.
    auto sweeps = [&] {
        const Node& light = *Battle().BattleButtonAnim->LightRt;
        // Samples the light 16 times, a quarter of a second apart, and keeps the distinct
        // positions. A light that stands still leaves a single entry, so more than one proves
        // movement.
        std::set<float> seen;
        for (int i = 0; i < 16; ++i) {
            finger->Seconds(0.25f);
            seen.insert(light.Position().x);
        }
        return seen.size() > 1;
    };
    // Establishes that the light moves before any alert is shown; without this the later checks
    // would say nothing about alerts.
    ASSERT_TRUE(sweeps());

    // The exit question, answered "No", and an error notice, answered "OK".
    finger->Back();
    finger->Seconds(1.0f);
    ASSERT_TRUE(finger->Exists("AlertPopup"));
    // The alert lies on top, but it must not take the focus from the page, which the sweep is
    // expected to outlast.
    EXPECT_TRUE(Battle().IsFocused());
    EXPECT_TRUE(sweeps());
    finger->Tap("AlertPopup/Btn2");
    finger->Seconds(1.0f);
    EXPECT_TRUE(Battle().IsFocused());
    EXPECT_TRUE(sweeps());
    Post(NotifType::ShowAlertPopup,
         QVAlertData(QVConstants::AlertType::warning, "Lost", QVConstants::AlertActionType::ok, [] {}));
    finger->Seconds(1.0f);
    finger->Tap("AlertPopup/Btn1");
    finger->Seconds(1.0f);
    EXPECT_FALSE(finger->Exists("AlertPopup"));
    EXPECT_TRUE(Battle().IsFocused());
    EXPECT_TRUE(sweeps());
}

TEST_F(MainScene, AnAlertIsNoPopupToTheBackKeyNorToClosingAllPopups) {
    MainSceneController& scene = Open();
    Navigate(NavigationType::settings_popup);
    finger->Seconds(1.5f);
    ASSERT_TRUE(finger->Exists("SettingsPopup"));
    ASSERT_EQ(scene.OpenPopupCount(), 1);
    Post(NotifType::ShowAlertPopup,
         QVAlertData(QVConstants::AlertType::attention, "Sure?", QVConstants::AlertActionType::yesno, [] {}));
    finger->Seconds(1.0f);
    ASSERT_TRUE(finger->Exists("AlertPopup"));

    // The alert on top swallows the key: it stays, still answers, and the popup under it keeps its count.
    finger->Back();
    finger->Seconds(1.5f);
    EXPECT_TRUE(finger->Exists("AlertPopup"));
    EXPECT_TRUE(finger->Exists("SettingsPopup"));
    EXPECT_EQ(scene.OpenPopupCount(), 1);
    // Being present is not enough: content resting at 0 shows that the alert has not begun to
    // slide away either.
    EXPECT_FLOAT_EQ(stage->Scene().GetInChildren<AlertPopup>()->Content->Position().y, 0);

    // Closing all popups passes the alert by; the settings under it go.
    Post(NotifType::ShowAlertPopup,
         QVAlertData(QVConstants::AlertType::attention, "And this?", QVConstants::AlertActionType::ok, [] {}));
    finger->Seconds(1.0f);
    scene.CloseAllPopups();
    finger->Seconds(1.5f);
    EXPECT_FALSE(finger->Exists("SettingsPopup"));
    EXPECT_EQ(scene.OpenPopupCount(), 0);
    // What remains are the two alerts, "Sure?" and "And this?".
    ASSERT_EQ(scene.Popups->Children().size(), 2u);

    // The last child is the newest alert. Answering it removes that one alone and leaves the older
    // question standing.
    scene.Popups->Children().back()->Get<AlertPopup>()->Btn1Clicked();
    finger->Seconds(1.0f);
    EXPECT_EQ(scene.Popups->Children().size(), 1u);
}

TEST_F(MainScene, TheTabBarFollowsTheScrollAndItsLightGoesToTheNearerTab) {
    Open();
    QVFooter& bar = Footer();
    const float spacing = bar.MenuButtons[1]->GetNode().Position().x - bar.MenuButtons[0]->GetNode().Position().x;
    ASSERT_FLOAT_EQ(spacing, 360);
    // The light's offset is the distance from its tab in tab widths, times the spacing of 360. At
    // 1.5 it hangs on tab 2 at -180, at 0.5 on tab 0 at 180, and at 1.2 on tab 1 at 72. Both
    // halves go to an even tab, so plain rounding up would fail the second case.
    struct Case {
        float v;
        int under;
        float lightX;
    };
    // Halfway the light goes to the even tab, shifted half a spacing back toward where the scroll came from.
    for (const Case& c : {Case{1.5f, 2, -spacing / 2}, Case{0.5f, 0, spacing / 2}, Case{1.2f, 1, spacing * 0.2f}}) {
        SCOPED_TRACE(c.v);
        bar.UpdateUI(c.v);
        // The light is moved under the tab it belongs to, so its position below is measured from
        // that tab and not from the bar.
        EXPECT_EQ(bar.SelectedLight->Parent(), &bar.MenuButtons[static_cast<std::size_t>(c.under)]->GetNode());
        EXPECT_NEAR(bar.SelectedLight->Position().x, c.lightX, 0.01f);
    }
    bar.UpdateUI(1);
    // With the middle tab selected, its neighbours show the side that faces it: the right one on
    // tab 0 and the left one on tab 2.
    EXPECT_FLOAT_EQ(bar.MenuButtons[0]->PRight->Opacity(), 0.7f);
    EXPECT_FLOAT_EQ(bar.MenuButtons[2]->PLeft->Opacity(), 0.7f);
    EXPECT_FLOAT_EQ(bar.MenuButtons[1]->Label->Opacity(), 1);
}

TEST_F(MainScene, EveryHeaderShowsTheStoresBalancesAndFollowsANewProfile) {
    Open();
    // Trophies are written out in full, 1284, while gems and coins are shortened from the
    // thousands on: 1500 becomes "1.5K" and 999 stays as it is.
    for (const char* page : {"InventoryPage", "BattlePage", "ShopPage"}) {
        SCOPED_TRACE(page);
        const std::string header = std::string(page) + "/Header/";
        EXPECT_EQ(finger->TextOf(header + "Profile"), "N");
        EXPECT_EQ(finger->TextOf(header + "Trophy"), "1284");
        EXPECT_EQ(finger->TextOf(header + "Gem"), "360");
        EXPECT_EQ(finger->TextOf(header + "Coin"), "12.4K");
    }
    QVProfile richer = Player();
    richer.Trophy = 1300, richer.Gem = 1500, richer.Coin = 999;
    Post(NotifType::ProfileReceived, std::make_shared<QVProfile>(richer));
    finger->Frames(2);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Gem"), "1.5K");
    EXPECT_EQ(finger->TextOf("ShopPage/Header/Coin"), "999");
    // The notification did more than redraw the headers: the store's own profile has taken the new
    // values.
    EXPECT_EQ(Profile().Gem, 1500);

    // The initial is the name's whole first letter in the same capitals for every language.
    QVLocalizationManager::Instance()->WakeUp("tr");
    // Several of these letters take two bytes in UTF-8, so cutting the name after its first byte
    // would break them. A plain "i" becomes "I" even with Turkish active, and an empty name shows
    // "?".
    for (const auto& [name, initial] : std::vector<std::pair<std::string, std::string>>{
             {"şule", "Ş"}, {"ömer", "Ö"}, {"İpek", "İ"}, {"ilker", "I"}, {"", "?"}}) {
        richer.Nickname = name;
        Post(NotifType::ProfileReceived, std::make_shared<QVProfile>(richer));
        finger->Frames(2);
        EXPECT_EQ(finger->TextOf("BattlePage/Header/Profile"), initial) << name;
    }
}

TEST_F(MainScene, AnAnimatedRefreshCountsUpFromWhatTheHeaderShowed) {
    Open();
    MainMenuHeader& header = *Battle().Header;
    // The profile changes in place, so the old figures survive only in what the header itself
    // remembers; the animation has to start from those.
    Profile().Coin = 13000;
    Profile().Gem = 300;
    // The true asks for the animated refresh. Two frames later the coins still read "12.4K", and
    // the final figures are checked three seconds on. The gems fall from 360 to 300, so it must
    // count downward as well.
    Post(NotifType::UpdateHeader, true);
    finger->Frames(2);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "12.4K");
    finger->Seconds(3);
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Gem"), "300");
    EXPECT_EQ(finger->TextOf("BattlePage/Header/Coin"), "13K");
    EXPECT_EQ(header.Coin(), 13000);
    EXPECT_EQ(header.Gem(), 300);
    // The other pages jump straight to the new values.
    EXPECT_EQ(finger->TextOf("ShopPage/Header/Coin"), "13K");
}

TEST_F(MainScene, TheBattleButtonFollowsWhetherTheCentredArenaIsOpenAndAffordable) {
    Open();
    struct Case {
        const char* what;
        int arena, coin;
        bool promo;
        const char* shown;
        int current;  // the profile's arena afterwards
    };
    // Arena 2 costs 250 coins. An arena that is open and affordable becomes the profile's current
    // one; otherwise the profile keeps the 3 set before each case, and no amount of coins opens
    // arena 4. A video offer changes only which button is shown, not the arena.
    const Case cases[] = {
        {"fee exactly paid", 2, 250, false, "BattleActive", 2},
        {"one coin short", 2, 249, false, "BattlePassive", 3},
        {"one coin short with a video offer", 2, 249, true, "VideoPromoBtn", 3},
        {"not reached yet", 4, 100000, false, "BattlePassive", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Profile().CurrentArena = 3;
        Profile().Coin = c.coin;
        if (c.promo)
            Profile().VideoPromo = VideoPromoData{};
        else
            Profile().VideoPromo.reset();
        // Reports the centred arena directly, so no carousel drag or its timing plays a part.
        Battle().ArenaChanged(c.arena);
        finger->Frames();
        for (const char* button : {"BattleActive", "BattlePassive", "VideoPromoBtn"})
            EXPECT_EQ(Battle().GetNode().Find(button)->IsActiveSelf(), std::string(button) == c.shown) << button;
        EXPECT_EQ(Profile().CurrentArena, c.current);
    }
}

TEST_F(MainScene, APlayerWhoCanAffordNoArenaIsShownTheFirstWithAPassiveButton) {
    Profile().CurrentArena = 0;
    Profile().Coin = 10;
    Open();
    // No arena is stored and ten coins pay for none, so the carousel falls back to the first. The
    // profile still holds 0 at the end: showing an arena does not choose it.
    EXPECT_EQ(Battle().ArenaSelectPanel->CenteredArena(), 1);
    EXPECT_EQ(finger->TextOf("BattlePage/BetPanel"), "ENTRY FEE");
    EXPECT_TRUE(finger->Exists("BattlePage/BattlePassive"));
    EXPECT_FALSE(finger->Exists("BattlePage/BattleActive"));
    EXPECT_EQ(Profile().CurrentArena, 0);
}

TEST_F(MainScene, ANewSkinHidesTheUpgradeBadgeButBothHintsWait) {
    // Item 23 is owned but not yet recorded as seen, which makes it new. The skill at level 1 with
    // 5 points gives an upgrade at the same time, so the two compete for the badge on the
    // inventory tab.
    Profile().Inventory = {{23, 1}};
    Profile().SkillLevels = {Skill(QVConstants::SkillType::speed, 1)};
    Profile().SkillPoints = 5;
    Profile().DailyGiftAvailable = true;
    Open();
    const auto& tabs = Footer().MenuButtons;
    EXPECT_FALSE(tabs[0]->RedAlert->IsActiveSelf());
    EXPECT_TRUE(tabs[0]->NewRedAlert->IsActiveSelf());
    EXPECT_TRUE(tabs[2]->RedAlert->IsActiveSelf());
    // The list is reached through a pointer, so the test stops here if there is none rather than
    // read through null.
    ASSERT_NE(Battle().FreeTimeTooltips(), nullptr);
    EXPECT_EQ(Battle().FreeTimeTooltips()->size(), 3u);  // upgrade, gift, new skin

    // A skill at its top level is never an upgrade, and a seen skin is not new.
    Profile().SkillLevels = {Skill(QVConstants::SkillType::speed, 5)};
    // Marks the skin as seen. Together with the skill at level 5 this removes two of the three
    // hints and leaves the gift's.
    store->SetSkinsThatOwnedBefore({1, 2, 23});
    Post(NotifType::NewSkinRefreshed);
    finger->Frames(2);
    EXPECT_FALSE(tabs[0]->RedAlert->IsActiveSelf());
    EXPECT_FALSE(tabs[0]->NewRedAlert->IsActiveSelf());
    EXPECT_EQ(Battle().FreeTimeTooltips()->size(), 1u);
}

}  // namespace
}  // namespace qv::testing
