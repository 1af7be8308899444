/*
 * Plays the battle page with a simulated finger to check the arena carousel, and with it the top
 * alert banner, the corner menu and the announcements entry. Values put in the profile or the
 * store before Open decide which arena comes up centred and whether it is locked or too dear.
 * Gestures go in through the finger or straight into the panel's drag handlers; after a wait,
 * results are read from the cards, the battle button and the profile. The waits are part of the
 * conditions, because some checks fall in the middle of a movement and others need it finished.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/scene/Node.h"
#include "engine/ui/PointerHandler.h"
#include "frame/NotifType.h"
#include "frame/SoundManager.h"
#include "menu/ArenaSelect/ArenaGameplayAnim.h"
#include "menu/ArenaSelect/ArenaSelectItem.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/BattlePanels/SettingsGroup.h"
#include "menu/widgets/QVTopAlert/QVTopAlert.h"
#include "model/QVTopAlertData.h"
#include "net/WSAPI.h"
#include "popups/NotifCenterPopup/NotifCenterPopup.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/PopupFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

// Both helpers look the panel up through Battle() at the moment of the call, so they work only
// after Open or BuildInto has built the page.
class ArenaCarousel : public MenuFixture {
protected:
    ArenaSelectPanel& Carousel() { return *Battle().ArenaSelectPanel; }
    // A negative dx brings the next arena in, a positive one the arena before. The 0.7 s after the
    // drag let the card come to rest, so that the arena and position read next are final.
    void Swipe(float dx, int steps = 3) {
        finger->Drag("BattlePage/ArenaSelectPanel", {dx, 0}, steps);
        finger->Seconds(0.7f);
    }
};

// The walk goes 1, 2, 3, 4. CurrentArena follows the centred card up to 3 and stays there when 4
// is centred, because a locked arena may be looked at but not made current. The swipe of 450 is
// longer than the others and still moves on by one card.
TEST_F(ArenaCarousel, FlicksMoveOneArenaNeverPastTheEndsAndTheCentredArenaBecomesCurrentWhenAffordable) {
    Profile().CurrentArena = 1;
    Open();
    ASSERT_TRUE(Carousel().IsInteractable());
    ASSERT_EQ(Carousel().CenteredArena(), 1);
    Swipe(300);
    EXPECT_EQ(Carousel().CenteredArena(), 1) << "nothing lies before the first arena";
    Swipe(-300);
    EXPECT_EQ(Carousel().CenteredArena(), 2);
    EXPECT_EQ(Profile().CurrentArena, 2);
    // Past the recycling limit the drag itself brings the next card in.
    Swipe(-450, 8);
    EXPECT_EQ(Carousel().CenteredArena(), 3);
    // Compared exactly: the settled card must sit on the centre, not merely close to it.
    EXPECT_EQ(Carousel().Centred().GetNode().Position().x, 0);
    // Arena 4 wants more trophies than the player has: its lock shows and the battle button goes passive.
    Swipe(-300);
    EXPECT_EQ(Carousel().CenteredArena(), 4);
    EXPECT_TRUE(Carousel().Centred().LockedPanel->GetNode().IsActiveSelf());
    EXPECT_TRUE(finger->Exists("BattlePage/BattlePassive"));
    EXPECT_EQ(Profile().CurrentArena, 3);
    // Pressing it rocks the lock after a short wait, and the rocking settles.
    Node& lock = *Carousel().Centred().LockedPanel->LockContainer;
    finger->Tap("BattlePage/BattlePassive");
    // The peaks of two stretches are kept apart. Frames 0 to 8 go into early, which must stay
    // below 0.5, and frames 9 to 35 into swing, which must pass 2, so the lock is seen to wait
    // first and rock afterwards.
    float early = 0, swing = 0;
    for (int frame = 0; frame < 36; ++frame) {
        finger->Frames();
        (frame < 9 ? early : swing) = std::max(frame < 9 ? early : swing, std::abs(lock.Rotation()));
    }
    EXPECT_LT(early, 0.5f);
    EXPECT_GT(swing, 2);
    finger->Seconds(0.3f);
    EXPECT_NEAR(lock.Rotation(), 0, 0.01f);
    EXPECT_EQ(finger->ScreenFaults(), std::vector<std::string>{});
}

// Either distance or speed carries the carousel on. 200 in 250 ms is 0.8 units per millisecond and
// moves on, while 200 in 350 ms is about 0.57 and springs back. 300 in 600 ms is only 0.5 but goes
// past halfway. Even 450 ends on the direct neighbour.
TEST_F(ArenaCarousel, ASlowShortDragSpringsBackAndAQuickOrLongOneMovesOn) {
    struct Case {
        const char* what;
        float dx;
        int milliseconds;
        int to;
    };
    const Case cases[] = {
        {"250 over 600 ms springs back", -250, 600, 2},
        // Past halfway the neighbour is nearer the centre than the old card, however slow the drag.
        {"300 over 600 ms moves on", -300, 600, 3},
        {"250 in 100 ms moves on", -250, 100, 3},
        // A flick is quick for the spacing of the cards: two thirds of a unit per millisecond.
        {"200 in 250 ms moves on", -200, 250, 3},
        {"200 in 350 ms springs back", -200, 350, 2},
        {"450 over a second moves on", -450, 1000, 3},
        {"300 back in 100 ms returns", 300, 100, 1},
    };
    Profile().CurrentArena = 2;
    Open();
    ArenaSelectPanel& panel = Carousel();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One panel serves all the cases, so each brings it back to arena 2 and lets it rest;
        // otherwise a case would begin where the last one ended.
        panel.FocusToArenaId(2, {});
        finger->Seconds(0.5f);
        // The handlers read screen positions while the cases give distances in the panel's own
        // units, so each point is converted first.
        auto at = [&](float x) {
            PointerEvent event;
            event.position = panel.GetNode().ToScreen({x, 0});
            return event;
        };
        // No frames run between the moves, so the clock alone sets how long the drag lasts. The
        // first case, for example, moves 25 units every 60 ms. The listed durations all divide by
        // ten without a remainder, which keeps the total exact.
        panel.OnBeginDrag(at(0));
        for (int step = 1; step <= 10; ++step) {
            clock.Advance(std::chrono::milliseconds(c.milliseconds / 10));
            panel.OnDrag(at(c.dx * static_cast<float>(step) / 10));
        }
        panel.OnEndDrag(at(c.dx));
        finger->Seconds(0.7f);
        EXPECT_EQ(panel.CenteredArena(), c.to);
    }
}

// The card is followed as an object and not by its arena: it shows arena 3 when its lock bursts
// and arena 6 after two swipes. Nothing the burst changed may still be seen then.
TEST_F(ArenaCarousel, ACardWhoseLockBurstShowsAFreshLockOnceRecycledOntoALockedArena) {
    // Arena 3 was reached during the last match: the menu bursts its lock, then the player moves on.
    store->SetLastUnlockedArenaId(2);
    Open();
    ArenaSelectItem& burst = Carousel().Centred();
    ASSERT_EQ(burst.GetArenaId(), 3);
    ArenaSelectLockedPanel& lock = *burst.LockedPanel;
    // Where a card that never burst holds its lock.
    const auto fresh = std::ranges::find_if(Carousel().Items, [&](const auto& item) { return item.Get() != &burst; });
    // Read from another card, since the lock of the bursting one may already be in motion.
    const Vec2 resting = (*fresh)->LockedPanel->LockRt->Position();
    finger->Seconds(ArenaSelectLockedPanel::UnlockTime.count() + 0.5f);
    ASSERT_TRUE(Carousel().IsInteractable());
    EXPECT_FALSE(lock.GetNode().IsActiveSelf());
    Swipe(-300);
    Swipe(-300);
    ASSERT_EQ(Carousel().CenteredArena(), 5);
    // Asserted because the checks below prove something only if the very card that burst now shows
    // another arena.
    ASSERT_EQ(burst.GetArenaId(), 6) << "the card has come round again on the far side";
    // Place, opacity, scale and visibility are checked one by one, as any of them left over from
    // the burst would spoil the lock on the new arena.
    EXPECT_TRUE(lock.GetNode().IsActiveSelf());
    EXPECT_EQ(lock.LockRt->Position(), resting);
    EXPECT_FLOAT_EQ(lock.GetNode().Opacity(), 1);
    EXPECT_TRUE(lock.LockContainer->IsActiveSelf());
    EXPECT_FLOAT_EQ(lock.LockContainer->Opacity(), 1);
    EXPECT_FLOAT_EQ(lock.LockContainer->Scale().x, 1);
    EXPECT_TRUE(lock.RequiredTrophyPanel->IsActiveSelf());
}

TEST_F(ArenaCarousel, UntilItFirstReportsTheBattleIsAskedForTheArenaItShows) {
    // Arena 1 is affordable too; before the menu has opened nothing may make it current.
    GetLayouts().BuildInto(SceneManager::MainScene, stage->Scene());
    // The page was built without Open, and two frames end well before the menu opens. The carousel
    // therefore shows arena 3 without having reported it, and ArenaId must still give that arena.
    finger->Frames(2);
    EXPECT_EQ(Carousel().CenteredArena(), 3);
    EXPECT_EQ(Battle().ArenaId(), 3);
    EXPECT_EQ(Profile().CurrentArena, 3);
}

// A battle button is passive either for a locked arena or for missing coins. Here it is the coins:
// 100 do not pay for arena 3, so the button is passive although no lock is shown.
TEST_F(ArenaCarousel, APressOnAnOpenArenaTooDearSoundsTheLock) {
    std::vector<std::string> sounds;
    SoundManager::Instance()->SetOutput(std::make_unique<HeardEffects>(sounds));
    // Declared after sounds and so destroyed before it: the output writing into the vector is
    // taken away while the vector still exists. The destructor also runs when an ASSERT leaves the
    // test early, so the shared SoundManager does not carry this output into another test.
    struct Quiet {
        ~Quiet() { SoundManager::Instance()->SetOutput(nullptr); }
    } quiet;
    Profile().Coin = 100;
    Open();
    ASSERT_EQ(Carousel().CenteredArena(), 3);
    ASSERT_TRUE(finger->Exists("BattlePage/BattlePassive"));
    EXPECT_FALSE(Carousel().Centred().LockedPanel->GetNode().IsActiveSelf());
    // Drops whatever opening the page has sounded, so that the single hit counted below belongs to
    // the press.
    sounds.clear();
    finger->Tap("BattlePage/BattlePassive");
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundManager::P1_BLOCK_HIT), 1);
}

// The first look, at 0.9 s, comes before the menu has opened. The second comes at 2.7 s, after the
// one second of opening and the 1.5 s sweep, and finds the carousel resting on the player's arena
// 3 with the flag set by the sweep itself.
TEST_F(ArenaCarousel, ANewcomersFirstVisitSweepsDownFromTheLastArena) {
    store->ArenaSelectArenasScrolled = false;
    Profile().TotalMatch = 3;
    Open(0.9f);
    EXPECT_FALSE(Carousel().IsInteractable());
    // The menu opens after a second; six arenas take the longest sweep, 1.5 s.
    finger->Seconds(1.8f);
    EXPECT_TRUE(Carousel().IsInteractable());
    EXPECT_EQ(Carousel().CenteredArena(), 3);
    EXPECT_TRUE(store->ArenaSelectArenasScrolled);
}

TEST_F(ArenaCarousel, TheBattleButtonWaitsWhileTheCarouselMovesOnItsOwn) {
    store->ArenaSelectArenasScrolled = false;
    Profile().TotalMatch = 3;
    Open(1.2f);
    ASSERT_FALSE(Carousel().IsInteractable());
    ASSERT_TRUE(finger->Exists("BattlePage/BattleActive"));
    finger->Tap("BattlePage/BattleActive");
    finger->Frames(2);
    EXPECT_FALSE(Scene().Searching()) << "the arena in sight is not yet the one reported";
    finger->Seconds(1.5f);
    ASSERT_TRUE(Carousel().IsInteractable());
    finger->Tap("BattlePage/BattleActive");
    finger->Frames(2);
    EXPECT_TRUE(Scene().Searching());
}

TEST_F(ArenaCarousel, TheSelfPlayingCardKeepsItsBallInTheFieldWithObstaclesByTheSubArena) {
    Profile().CurrentArena = 2;
    Open();
    ArenaGameplayAnim& card = *Carousel().GamePlayAnim;
    ASSERT_TRUE(card.Running());
    EXPECT_EQ(card.Obstacles().size(), 2u) << "a second sub-arena slides two obstacles";
    // From here the card is moved by the Step calls below: 3000 steps of 0.05 s play 150 s of the
    // game without running a frame.
    card.PauseAnim();
    const float w = ArenaGameplayAnim::DefaultSize.x, h = ArenaGameplayAnim::DefaultSize.y;
    std::set<std::string> skins{Carousel().GamePlayAnim->P1Skin->Skin(), Carousel().GamePlayAnim->P2Skin->Skin()};
    EXPECT_EQ(skins.size(), 2u) << "the two bars never share a skin";
    // Long frames carry the ball past a wall; it turns back once and does not stick there.
    for (int frame = 0; frame < 3000; ++frame) {
        card.Step(1.0f / 20);
        const Vec2 at = card.BallPosition();
        ASSERT_TRUE(at.x > -60 && at.x < w + 60 && at.y > -60 && at.y < h + 60) << "frame " << frame;
    }
}

// Both alerts are posted at once, so one shows while the other waits. After 0.8 s the bar has gone
// from 0.2 to 0.6, after about 2.4 s the second alert has left the queue, and another 2.4 s later
// the banner is hidden again.
TEST_F(ArenaCarousel, TopAlertsFollowOneAnotherAndAProgressBarFillsLate) {
    Open();
    QVTopAlert& banner = *Scene().TopAlert;
    // Read before anything is posted, as the height that both later checks compare with. A smaller
    // y is lower on the screen.
    const float hidden = banner.GetNode().Position().y;
    for (int i = 0; i < 2; ++i)
        Post(NotifType::ShowTopAlert, QVTopAlertData(QVConstants::TopAlertType::mission_progress, "Win a match",
                                                     QVConstants::AlertActionType::none, {}, {}, {0.2f, 0.6f, 2}));
    finger->Frames(2);
    EXPECT_TRUE(banner.IsActive());
    EXPECT_EQ(banner.Waiting(), 1u);
    EXPECT_FLOAT_EQ(banner.Progress(), 0.2f);
    EXPECT_EQ(finger->TextOf("TopAlert/ProgressValue"), "+2");
    finger->Seconds(0.8f);
    EXPECT_NEAR(banner.Progress(), 0.6f, 0.01f);
    EXPECT_LT(banner.GetNode().Position().y, hidden - 150);
    finger->Seconds(1.6f);
    EXPECT_EQ(banner.Waiting(), 0u) << "the second follows once the first has gone back up";
    finger->Seconds(2.4f);
    EXPECT_FALSE(banner.IsActive());
    EXPECT_FLOAT_EQ(banner.GetNode().Position().y, hidden);
}

TEST_F(ArenaCarousel, TheCornerMenuUnfoldsFoldsAtATouchOutsideAndCountsTheUnread) {
    Profile().AnnCount = 12;
    Open();
    SettingsGroup& menu = *Battle().SettingsGroup;
    // The changed count reaches the badge through a redraw. Twelve unread are written as 9+.
    Battle().UpdateUI();
    EXPECT_EQ(finger->TextOf("SettingsGroup/AlertBadge"), "9+");
    finger->Tap("SettingsGroup/MenuButton");
    menu.MenuClicked();  // a second press while it unfolds is ignored
    finger->Seconds(0.3f);
    EXPECT_TRUE(menu.IsOpen());
    EXPECT_TRUE(finger->Exists("SettingsGroup/FriendsItem"));
    finger->Tap("BattlePage/BattleActive");
    finger->Seconds(0.3f);
    EXPECT_FALSE(menu.IsOpen());
    Profile().AnnCount = 0;
    Battle().UpdateUI();
    EXPECT_FALSE(finger->Exists("SettingsGroup/AlertBadge"));
}

TEST_F(ArenaCarousel, TheAnnouncementsEntryWaitsOnlyForAListNotYetReceived) {
    Open();
    SettingsGroup& menu = *Battle().SettingsGroup;
    // Nothing fetched yet: the entry asks the server, and the page opens when the answer comes.
    menu.AnoouncementsClicked();
    finger->Seconds(1);
    EXPECT_EQ(stage->Scene().GetInChildren<NotifCenterPopup>(), nullptr);
    // Plays the server's answer to the request made by the first press. Its list is empty and
    // still counts as received.
    WSAPI::Instance()->ParseMessage(R"({"r":"get_announcements","n":"get_announcements","e":"","d":[]})");
    finger->Seconds(1);
    auto* page = stage->Scene().GetInChildren<NotifCenterPopup>();
    ASSERT_NE(page, nullptr);
    page->CloseClicked();
    finger->Seconds(1);
    // The old page has to be gone, or the last check could find it instead of the one the second
    // press opens.
    ASSERT_EQ(stage->Scene().GetInChildren<NotifCenterPopup>(), nullptr);
    // An empty list is an answer too: the page opens at once.
    menu.AnoouncementsClicked();
    finger->Seconds(1);
    EXPECT_NE(stage->Scene().GetInChildren<NotifCenterPopup>(), nullptr);
}

}  // namespace
}  // namespace qv::testing
