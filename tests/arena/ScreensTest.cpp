/*
 * Drives matches in a real window to chosen moments and saves a picture of each, failing on any
 * screen fault found at that moment. A test opens an arena with OpenShown, gets past the intro,
 * then plays with PlayFor or writes match state and fired actions directly to bring an effect up.
 * Shoot draws, saves and checks. Tests that need several arenas or boosters call TearDown between
 * matches.
 */
#include <cstdlib>

#include "arena/EmojiPanel.h"
#include "arena/QVArena.h"
#include "engine/core/EnumNames.h"
#include "engine/render/InputEvent.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/common/TempDir.h"

namespace qv::testing {
namespace {

namespace C = QVConstants;

// Pictures of the match, free of screen faults, kept where QV_SCREENS points for a person to judge.
class Screens : public ArenaTest {
protected:
    std::filesystem::path Folder() const {
        const char* folder = std::getenv("QV_SCREENS");
        return folder ? std::filesystem::path(folder) : scratch.Path();
    }
    // Opening a small window first makes a machine without a display fail here with a clear
    // message, before any match is set up.
    void SetUp() override { ASSERT_TRUE(Window::Open({.size = Vec2{54, 96}, .resizable = false})) << "no display"; }

    TempDir scratch;
    void OpenShown(int arena, std::vector<int> boosters = {3, 7, 12, 9}) {
        Open(arena, std::move(boosters), true, 2);
        ASSERT_NE(window, nullptr);
    }
    void Shoot(const std::string& name) {
        // One more frame draws whatever the test has just changed or fed in, so the picture shows
        // it.
        finger->Frames();
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(window->Screenshot(Folder() / (name + ".png")));
        // Faults are added as non-fatal failures, so one run lists them all under the picture's
        // name and goes on to the next picture.
        for (const std::string& fault : finger->ScreenFaults()) ADD_FAILURE() << name << ": " << fault;
    }
    void PlayFor(float seconds) {
        // Counts steps at 60 to the second, so 9 seconds is up to 540 calls of Defend, fewer if
        // the match ends first.
        for (int i = 0; i < seconds * 60 && Match().Status != GameStatus::ended; ++i) Defend();
    }
};

TEST_F(Screens, EachArenaInMidPlay) {
    for (int arena : {1, 2, 3}) {
        OpenShown(arena);
        finger->Seconds(IntroSeconds + 0.2f);
        PlayFor(9);
        // A bar under the finger and one placed, as a player sees them mid-rally.
        finger->DragAt(Screen({250, 260}), Screen({450, 330}), 4);
        // No pointer release is fed, so this second bar is still being drawn when the picture is
        // taken.
        engine->Feed({InputEvent::Kind::PointerDown, Screen({500, 500})});
        finger->Frames();
        engine->Feed({InputEvent::Kind::PointerMove, Screen({700, 560})});
        Shoot("Arena" + std::to_string(arena));
        // Closes this match before the next one opens. The framework calls TearDown again after
        // the last round, so it must stand being called twice in a row.
        TearDown();
    }
}

TEST_F(Screens, CountDownGoalPowerBallAndEmotes) {
    OpenShown(1);
    finger->Seconds(6.5f + 2 + 2.3f);
    Shoot("Arena1-countdown");
    finger->Seconds(3);
    // Sends the ball at the far goal. The loop gives it up to 60 frames and stops as soon as play
    // is interrupted, so the 0.9 seconds below count from the goal.
    Match().BallPosition = {442, 1560};
    Match().BallSpeed = {0, 1400};
    for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
    finger->Seconds(0.9f);
    Shoot("Arena1-goal");
    finger->Seconds(4);
    Match().P1.PowerBarSize = 1;
    Match().PowerBallType = BlockTypes::p1;
    // Five seconds outlast the 1.5 seconds of play before the picture, so the power ball is still
    // active in it.
    Match().PowerBallEndsAt = C::GetEpochTimeMS() + 5000;
    Match().AddNewFiredAction(FiredAction::powerball_activated, {BlockTypes::p1});
    PlayFor(1.5f);
    Shoot("Arena1-powerball");
    finger->Tap("EmojiButton");
    finger->Seconds(0.4f);
    finger->Tap("Emoji4");
    // The second emote is handed straight to the controller, so it shares the picture with the one
    // just tapped.
    controller->EmoteReceivedBot(C::EmojiType::angry);
    finger->Seconds(0.5f);
    Shoot("Arena1-emotes");
}

TEST_F(Screens, TheIceArenasMonsterAndTheLavaArenasGlow) {
    OpenShown(2);
    finger->Seconds(IntroSeconds + 0.2f);
    // The action is queued by hand, so the picture doesn't depend on the match firing it in time.
    Match().AddNewFiredAction(FiredAction::monster_swim);
    PlayFor(2.5f);
    Shoot("Arena2-monster");
    TearDown();
    OpenShown(3);
    finger->Seconds(IntroSeconds + 0.2f);
    Match().AddNewFiredAction(FiredAction::lava_activated, {BlockTypes::p1});
    Match().AddNewFiredAction(FiredAction::lava_activated, {BlockTypes::p2});
    PlayFor(1.2f);
    Shoot("Arena3-lava");
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

TEST_F(Screens, EachBoosterThatShowsSomething) {
    for (int id : {3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20}) {
        const auto type = static_cast<BoosterTypes>(id);
        // With a single booster selected, its button is always Booster0, whichever id is being
        // shown.
        OpenShown(1, {id});
        finger->Seconds(IntroSeconds + 0.2f);
        PlayFor(1.5f);
        // Some boosters need something to act on. The extinguisher gets an opposing power ball and
        // the freeze an opposing bar, unless one already stands.
        if (type == BoosterTypes::power_extinguisher) {
            Match().PowerBallType = BlockTypes::p2;
            Match().PowerBallEndsAt = C::GetEpochTimeMS() + 5000;
            Match().AddNewFiredAction(FiredAction::powerball_activated, {BlockTypes::p2});
            finger->Frames(3);
        }
        if (type == BoosterTypes::block_freeze && !Match().P2.Block) {
            MatchHelper::Block(Match(), {300, 1200}, {550, 1240}, LineType::p2block, C::GetEpochTimeMS(), 300);
            finger->Frames();
        }
        // Silence is used in the opponent's name, so it bypasses the panel, which only plays for
        // the near side.
        if (type == BoosterTypes::silence) {
            bool used = false;
            MatchHelper::UseBooster(Match(), id, BlockTypes::p2, used);
        } else {
            finger->Tap("BoosterPanel/Booster0");
        }
        // The extinguisher is caught sooner after its use than the others, 0.2 seconds against
        // 0.6.
        PlayFor(type == BoosterTypes::power_extinguisher ? 0.2f : 0.6f);
        Shoot("Booster-" + std::string(EnumName(type)));
        TearDown();
    }
}

}  // namespace
}  // namespace qv::testing
