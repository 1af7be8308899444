#include <fmt/core.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/GameBoosterPanel.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "model/GroupParams.h"
#include "model/MatchData.h"
#include "model/UserDataManager.h"
#include "tests/support/Newcomer.h"
#include "tutorial/TutorialPopup.h"

namespace qv::testing {
namespace {

using QVConstants::TestGroups;
using QVConstants::TutorialType;

constexpr TestGroups Opponents[] = {TestGroups::a, TestGroups::b, TestGroups::c};

/// A newcomer on a fresh device, named and in the menu, facing the opponent variant `bot`.
struct Start {
    Start(std::uint64_t seed, TestGroups bot) : game({.seed = seed}), player(game) {
        named = player.NameItself("Ronja");
        if (auto* group = UserDataManager::Instance()->GroupParams()) group->BotType = bot;
    }
    GameHarness game;
    Newcomer player;
    bool named = false;
};

/// Whether `seen` follows the tutorial's order, steps left out allowed.
bool InOrder(const std::vector<int>& seen) {
    auto next = QVConstants::ALL_TUTORIALS.begin();
    for (int step : seen) {
        next = std::find(next, QVConstants::ALL_TUTORIALS.end(), static_cast<TutorialType>(step));
        if (next == QVConstants::ALL_TUTORIALS.end()) return false;
    }
    return true;
}

TEST(FirstMatch, ANewcomerWhoOnlyFollowsTheOverlayReachesFreePlayAndTheTutorialsEndAgainstEveryOpponent) {
    int runs = 0, freeInFirst = 0;
    for (TestGroups bot : Opponents) {
        for (std::uint64_t seed = 11; seed <= 18; ++seed) {
            SCOPED_TRACE(fmt::format("opponent {} seed {}", static_cast<int>(bot), seed));
            Start start(seed, bot);
            ASSERT_TRUE(start.named);
            start.player.PlayOn(600);
            ++runs;
            const GameController* page = start.player.Page();
            const MatchData* m = page && page->GetArena() ? page->GetArena()->GetMatchData() : nullptr;
            EXPECT_TRUE(start.player.TutorialOver())
                << "stuck after " << fmt::format("{}", start.player.Seen()) << " at "
                << (m ? fmt::format("{} to {}", m->P1.Score, m->P2.Score) : "no match");
            EXPECT_TRUE(InOrder(start.player.Seen())) << fmt::format("{}", start.player.Seen());
            if (start.player.FreePlayMatch() == 1) ++freeInFirst;
        }
    }
    EXPECT_GE(freeInFirst * 10, runs * 9) << freeInFirst << " of " << runs << " reached free play in the first match";
}

TEST(FirstMatch, TheNewcomerDrawsNoBarOfTheirOwnUntilTheOverlayLetsThem) {
    Start start(5, TestGroups::a);
    ASSERT_TRUE(start.named);
    ASSERT_TRUE(start.player.PlayUntil(TutorialType::draw_line, 120));
    int drags = 0;
    // Between the overlays of the scripted first match, a finger across the ball's way makes no bar.
    while (!start.player.TutorialOver() && start.player.FreePlayMatch() == 0 && drags < 40) {
        start.player.PlayOn(0.5f);
        GameController* page = start.player.Page();
        QVArena* arena = page ? page->GetArena() : nullptr;
        MatchData* m = arena ? arena->GetMatchData() : nullptr;
        if (!m || start.player.Overlay() || !arena->TutorialActive() || m->Status != GameStatus::inplay || m->P1.Block)
            continue;
        ++drags;
        start.game.Ui().DragAt(arena->ServerToScreenPos({300, 300}), arena->ServerToScreenPos({600, 360}), 3);
        EXPECT_FALSE(m->P1.Block) << "a bar of the player's own in the tutorial's match";
    }
    EXPECT_GT(drags, 5);
}

// The free play after the cannon is still the tutorial's match: each kick-off starts the ball at 35 or 145 degrees
// until the closing step is done.
TEST(FirstMatch, TheFreePlayOfTheFirstMatchKeepsTheTutorialsKickOffs) {
    Start start(21, TestGroups::a);
    ASSERT_TRUE(start.named);
    for (int half = 0; half < 600 && start.player.FreePlayMatch() == 0; ++half) start.player.PlayOn(0.5f);
    ASSERT_EQ(start.player.FreePlayMatch(), 1);
    ASSERT_EQ(UserDataManager::Instance()->GetNextTutorial(), TutorialType::ingame_last_info);
    QVArena* arena = start.player.Page() ? start.player.Page()->GetArena() : nullptr;
    ASSERT_NE(arena, nullptr);
    ASSERT_FALSE(arena->TutorialActive());
    MatchData& m = *arena->GetMatchData();
    for (int goal = 0; goal < 3; ++goal) {
        ASSERT_TRUE(start.game.Until([&] { return m.Status == GameStatus::inplay; }, 10));
        m.BallPosition = {442, 1560};
        m.BallSpeed = {0, 1400};
        ASSERT_TRUE(start.game.Until([&] { return m.Status == GameStatus::kickoff; }, 2));
        ASSERT_TRUE(start.game.Until([&] { return m.Status != GameStatus::kickoff; }, 6));
        ASSERT_EQ(m.Status, GameStatus::inplay);
        const float angle = std::atan2(m.BallSpeed.y, m.BallSpeed.x) * Rad2Deg;
        EXPECT_TRUE(std::abs(angle - 35) < 0.5f || std::abs(angle - 145) < 0.5f) << angle;
    }
}

// The booster panel's highlight is a slot wide and two slots high, as the slot is drawn on the screen, whatever the
// screen's shape.
TEST(FirstMatch, TheBoosterPanelsHighlightIsASlotWideAndTwoHigh) {
    for (const Vec2 window : {Vec2{540, 960}, Vec2{720, 960}}) {
        SCOPED_TRACE(window.x);
        GameHarness game({.seed = 23, .window = window});
        Newcomer player(game);
        ASSERT_TRUE(player.NameItself("Ronja"));
        ASSERT_TRUE(player.PlayUntil(
            [](const TutorialPopup& overlay) {
                return UserDataManager::Instance()->GetNextTutorial() == TutorialType::show_booster_panel &&
                       overlay.Data().MaskType == QVConstants::TutorialMaskType::rect;
            },
            300));
        const TutorialPopup& overlay = *player.Overlay();
        const Node& slot = *player.Page()->BoosterPanel->BoosterSlots[0];
        const Node& container = *overlay.GetNode().Parent();
        const Rect drawn = slot.ScreenRect();
        const Vec2 size = glm::abs(container.ToLocal(drawn.Max()) - container.ToLocal(drawn.Min()));
        EXPECT_NEAR(overlay.Data().MaskSize.x, size.x, 0.5f);
        EXPECT_NEAR(overlay.Data().MaskSize.y, 2 * size.y, 0.5f);
    }
}

TEST(FirstMatch, AStepWhoseOverlayCannotBeMadeIsSkippedAndTheMatchGoesOn) {
    GameHarness game({.seed = 9});
    // A layout that makes no overlay stands for an asset that fails to load.
    game.GetEngine().GetLayouts().Register(TutorialPopup::AssetKey, [](Node&) {});
    Newcomer player(game);
    ASSERT_TRUE(player.NameItself("Ronja"));
    // Every step that teaches is passed over, and what each gives the next is given: the match is handed over.
    for (int second = 0; second < 200 && player.FreePlayMatch() == 0; ++second) player.PlayOn(1);
    const auto& done = UserDataManager::Instance()->CompletedTutorials();
    for (TutorialType step : QVConstants::ALL_TUTORIALS) {
        if (step == TutorialType::ingame_last_info) continue;
        EXPECT_NE(std::find(done.begin(), done.end(), static_cast<int>(step)), done.end()) << static_cast<int>(step);
    }
    EXPECT_TRUE(player.Seen().empty());
    EXPECT_EQ(player.Matches(), 1);
    EXPECT_EQ(player.FreePlayMatch(), 1);
}

TEST(FirstMatch, QuittingAtAnyStepAndStartingAgainLeavesAPlayableGame) {
    std::uint64_t seed = 40;
    for (TutorialType step : QVConstants::ALL_TUTORIALS) {
        SCOPED_TRACE(fmt::format("quit at step {}", static_cast<int>(step)));
        ++seed;
        Start start(seed, Opponents[seed % 3]);
        ASSERT_TRUE(start.named);
        ASSERT_TRUE(start.player.PlayUntil(step, 300)) << fmt::format("{}", start.player.Seen());
        start.game.Restart();
        Newcomer again(start.game);
        ASSERT_TRUE(start.game.Until([&] { return again.Menu() != nullptr; }, 40)) << "the game did not come back";
        again.PlayOn(600);
        EXPECT_TRUE(again.TutorialOver()) << fmt::format("{}", again.Seen());
        // The match after the restart picks the tutorial up where it was and hands the player the game.
        EXPECT_EQ(again.FreePlayMatch(), 1) << fmt::format("{}", again.Seen());
    }
}

}  // namespace
}  // namespace qv::testing
