#include <fmt/core.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "model/UserDataManager.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuWay.h"
#include "tests/support/Reachable.h"

namespace qv {
namespace {

struct MonkeyCase {
    std::uint64_t seed;
    /// Whether the monkey starts as a player who has never played, meeting the tutorial.
    bool newcomer;
};

/// Game time the monkey spends, minimised stretches included, and the most it does meanwhile.
constexpr auto Span = std::chrono::hours(2);
constexpr int MostActions = 1000;

class Monkey : public ::testing::TestWithParam<MonkeyCase> {
protected:
    Monkey() : game(GameHarness::Options{.seed = GetParam().seed, .answerLimit = std::chrono::milliseconds(3000)}) {}

    float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    Vec2 AnyPoint() {
        const Vec2 screen = game.GetEngine().ScreenSize();
        return {Uniform(0, screen.x), Uniform(0, screen.y)};
    }

    /// Taps a control that a finger can reach now, mostly, so that the monkey travels the screens; else anywhere.
    void Touch() {
        const std::vector<ReachableControl> controls = ReachableControls(game.GetEngine());
        if (!controls.empty() && Below(4) != 0) {
            const ReachableControl& pick = controls[Below(static_cast<int>(controls.size()))];
            trail.push_back(pick.node->Path());
            touched.insert(trail.back());
            game.Ui().TapAt(pick.point);
        } else {
            game.Ui().TapAt(AnyPoint());
        }
    }

    void Drag() {
        const Vec2 from = AnyPoint();
        const Vec2 to = Below(2) ? AnyPoint() : from + Vec2{Uniform(-400, 400), Uniform(-100, 100)};
        game.Ui().DragAt(from, to, 1 + Below(8));
    }

    void Type() {
        static const std::vector<std::string> words{
            "a", "Ronja", "ğüşıöçĞÜŞİÖÇ", "  ", "<b>x</b>", "{0}", "😀🎉", std::string(80, 'w'), "12345678901234567890"};
        Engine& engine = game.GetEngine();
        switch (Below(4)) {
            case 0: engine.Feed({.kind = InputEvent::Kind::Backspace}); break;
            case 1: engine.Feed({.kind = InputEvent::Kind::Enter}); break;
            default: engine.Feed({.kind = InputEvent::Kind::Text, .text = words[Below(int(words.size()))]});
        }
        game.Frames();
    }

    /// Minimised for a while, from seconds to most of an hour: the clock runs on while the frames stand.
    void Pause() {
        game.GetEngine().Feed({.kind = InputEvent::Kind::Minimized});
        game.Frames();
        game.Clock().Advance(std::chrono::duration<double>(Below(4) ? Uniform(1, 60) : Uniform(60, 1800)));
        game.Frames();
        game.GetEngine().Feed({.kind = InputEvent::Kind::Restored});
        game.Frames();
    }

    std::chrono::duration<double> Spent() {
        return std::chrono::duration<double, std::milli>(game.Clock().UnixMs() - start);
    }

    void Run() {
        double restoreAt = 0;
        for (; actions < MostActions && Spent() < Span; ++actions) {
            if (!game.Connected() && game.Clock().UnixMs() >= restoreAt) game.RestoreConnection();
            // A player who quit from the menu comes back later.
            if (game.GetEngine().QuitRequested()) {
                trail.push_back("restart");
                game.Restart();
            }
            // In a match the finger mostly draws bars, as a player would.
            const int roll = menuway::Page(game) && Below(2) ? 50 : Below(100);
            if (roll < 45) {
                Touch();
            } else if (roll < 60) {
                trail.push_back("drag");
                Drag();
            } else if (roll < 68) {
                trail.push_back("type");
                Type();
            } else if (roll < 75) {
                trail.push_back("back");
                game.Ui().Back();
            } else if (roll < 79) {
                trail.push_back("pause");
                Pause();
            } else if (roll < 82 && game.CanReach("BattlePage/BattleActive")) {
                // Sometimes the monkey waits out the search, so that it meets matches too.
                trail.push_back("battle");
                game.Tap("BattlePage/BattleActive");
                game.Seconds(Uniform(3, 12));
            } else if (roll < 85 && game.Connected()) {
                trail.push_back("cut");
                game.CutConnection();
                restoreAt = game.Clock().UnixMs() + 1000 * Uniform(1, 40);
            } else {
                game.Seconds(Uniform(0.1f, 4));
            }
            if (trail.size() > 30) trail.erase(trail.begin());
            if (menuway::Page(game)) ++inMatch;
            if (::testing::Test::HasFailure()) return;
        }
    }

    std::string Trail() const {
        std::string text;
        for (const std::string& step : trail) text += "\n  " + step;
        return text;
    }

    /// What a finger could touch now, to tell where a run got stuck.
    std::string InReach() {
        std::string text;
        for (const ReachableControl& control : ReachableControls(game.GetEngine()))
            text += "\n  " + control.node->Path();
        return text;
    }

    GameHarness game;
    std::mt19937_64 random{GetParam().seed};
    double start = 0;
    std::vector<std::string> trail;
    std::set<std::string> touched;
    int actions = 0, inMatch = 0;
};

TEST_P(Monkey, WandersForHoursAndLeavesTheBattlePageShowingTheServersBalances) {
    SCOPED_TRACE(fmt::format("seed {}{}", GetParam().seed, GetParam().newcomer ? ", newcomer" : ""));
    ASSERT_TRUE(menuway::EnterAsPlayer(game, "Monkey", GetParam().newcomer));
    // A match report sent into a cut connection is never answered; the match page gives up on it after its patience,
    // says so and leaves. That is no fault: only a report that a connected server leaves unanswered logs an Error.
    start = game.Clock().UnixMs();
    Run();
    ASSERT_FALSE(HasFailure()) << "the last steps:" << Trail();
    fmt::print("{} actions ({} in a match) over {:.1f} hours of game time, {} different controls touched\n", actions,
               inMatch, Spent().count() / 3600, touched.size());

    game.RestoreConnection();
    if (game.GetEngine().IsPaused()) game.GetEngine().Feed({.kind = InputEvent::Kind::Restored});
    ASSERT_TRUE(menuway::ReturnToBattlePage(game, 180))
        << "the battle page never came back; the last steps:" << Trail() << "\nwithin reach now:" << InReach();
    // The balances may still be on their way into the header.
    std::string why;
    EXPECT_TRUE(game.Until([&] { return menuway::HeaderShowsServer(game, why); }, 20)) << why;
}

INSTANTIATE_TEST_SUITE_P(Seeds, Monkey,
                         ::testing::Values(MonkeyCase{1, false}, MonkeyCase{2, false}, MonkeyCase{3, true}),
                         [](const auto& info) {
                             return fmt::format("Seed{}{}", info.param.seed, info.param.newcomer ? "Newcomer" : "");
                         });

}  // namespace
}  // namespace qv
