#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Ref.h"
#include "engine/render/Textures.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/text/Fonts.h"
#include "engine/tween/Tweens.h"
#include "frame/NotificationCenter.h"
#include "model/MatchData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/HTTPAPI.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"
#include "tests/support/MenuWay.h"
#include "tests/support/Reachable.h"

namespace qv {
namespace {

constexpr int Matches = 50;
/// Fifty matches at sixty frames a second would take minutes under the sanitizers; at a slow device's rate they take
/// a sixth of the frames.
constexpr float Frame = 1.0f / 10;
/// Seconds over which the tweens are counted after the first match and the last.
constexpr float Window = 10;

/// What a long evening of play must not pile up.
struct Figures {
    int objects = 0, tweens = 0, observers = 0, textures = 0;
    bool operator==(const Figures&) const = default;
};

std::string Show(const Figures& f) {
    return fmt::format("objects {}, tweens {}, observers {}, textures {} (besides {} of glyphs, {} of pictures)",
                       f.objects, f.tweens, f.observers, f.textures, Fonts::AtlasPageCount(),
                       HTTPAPI::Instance()->DownloadedSpriteCount());
}

class Soak : public ::testing::Test {
protected:
    /// The battle page's idle animations come and go, so tweens count at their fewest over a few seconds. Two caches
    /// keep what they make for the run and are left out of the textures: the glyph atlas, a page more each time the
    /// glyphs drawn so far fill it, and the pictures downloaded for opponents, one per address.
    Figures Count(float window) {
        int tweens = game.GetEngine().GetTweens().Count();
        for (float spent = 0; spent < window; spent += Frame) {
            game.Frames();
            tweens = std::min(tweens, game.GetEngine().GetTweens().Count());
        }
        return {Object::LiveCount(), tweens, NotificationCenter::Instance()->ObserverTotal(),
                Textures::Count() - Fonts::AtlasPageCount() - HTTPAPI::Instance()->DownloadedSpriteCount()};
    }

    /// Draws a bar across the ball's way whenever it comes down into the player's half.
    void Defend(MatchData& m) {
        QVArena& arena = *menuway::Page(game)->GetArena();
        if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
            game.Frames();
            return;
        }
        const float x = m.BallPosition.x, y = std::max(120.0f, m.BallPosition.y - 200);
        game.Ui().DragAt(arena.ServerToScreenPos({x - 130, y - 20}), arena.ServerToScreenPos({x + 130, y + 20}), 3);
    }

    std::string OnScreen() {
        std::string text;
        for (const ReachableControl& control : ReachableControls(game.GetEngine()))
            text += "\n  " + control.node->Path();
        return text;
    }

    /// Takes every reward that the open missions list offers.
    void ClaimMissions() {
        game.Seconds(1.5f);
        for (int claims = 0; claims < 8; ++claims) {
            const Node* claim = nullptr;
            for (const ReachableControl& control : ReachableControls(game.GetEngine()))
                if (control.node->Name() == "ClaimBtn" &&
                    control.node->Path().find("DailyMissionsPopup") != std::string::npos)
                    claim = control.node;
            if (!claim) return;
            game.Ui().TapAt(claim->ScreenRect().Center());
            game.Seconds(2);
            for (const char* reward : {"RewardsPopup/TapArea", "RewardsPopup/Claim"})
                if (game.CanReach(reward)) game.Tap(reward);
            game.Seconds(1);
        }
    }

    /// One match from the battle button to the result screen's Home, back on a settled battle page.
    void PlayOne(int number) {
        SCOPED_TRACE(fmt::format("match {}", number));
        ASSERT_TRUE(game.Until([&] { return game.CanReach("BattlePage/BattleActive"); }, 5))
            << "no battle button; on screen:" << OnScreen();
        game.Tap("BattlePage/BattleActive");
        // Boosters won on the way bring up the picker for empty slots once; the player fills them and battles on.
        if (game.Until([&] { return menuway::Page(game) || game.CanReach("PreMatchBoosterPopup/AutoFill"); }, 3) &&
            !menuway::Page(game)) {
            game.Seconds(0.5f);
            game.Tap("PreMatchBoosterPopup/AutoFill");
            game.Seconds(1);
            game.Tap("BattlePage/BattleActive");
        }
        ASSERT_TRUE(
            game.Until([&] { return menuway::Match(game) && menuway::Match(game)->Status == GameStatus::inplay; }, 40))
            << "the match never started; on screen:" << OnScreen();
        MatchData& m = *menuway::Match(game);
        for (int frame = 0; m.Status != GameStatus::ended && frame < 300 / Frame; ++frame) Defend(m);
        ASSERT_EQ(m.Status, GameStatus::ended) << "score " << m.P1.Score << ":" << m.P2.Score;
        ASSERT_TRUE(game.Until([&] { return game.CanReach("GameEndPopup/Home"); }, 15))
            << "the result screen never offered Home";
        game.Tap("GameEndPopup/Home");
        ASSERT_TRUE(menuway::ReturnToBattlePage(game, 30))
            << "the battle page never came back; on screen:" << OnScreen();
        // The rewards fly into the header and the carousel settles; a level or league reached greets late.
        game.Seconds(3);
        ASSERT_TRUE(menuway::ReturnToBattlePage(game, 30)) << "a late popup would not go";
        // A mission done waits with a pulsing button; the player takes its reward, so each match ends alike.
        if (game.Until([&] { return game.CanReach("BattlePage/Missions/ClaimBtn"); }, 1)) {
            game.Tap("BattlePage/Missions/ClaimBtn");
            ClaimMissions();
            ASSERT_TRUE(menuway::ReturnToBattlePage(game, 30)) << "the missions would not close";
        }
    }

    GameHarness game{GameHarness::Options{.frameSeconds = Frame}};
};

TEST_F(Soak, FiftyMatchesInARowLeaveNothingBehind) {
    ASSERT_TRUE(menuway::EnterAsPlayer(game, "Soak"));
    // Boosters that the missions would hand out on the way are owned and chosen from the start, so that the first
    // match already shows the battle page as every later one does; coins enough for fifty bets keep the battle
    // button from turning into an offer of coins.
    const std::string uid = *UserDataManager::Instance()->LoginCredentials()->UId;
    auto player = game.Server().GetGame().GetPlayer(uid);
    ASSERT_TRUE(player);
    const std::vector<int> boosters{3, 13, 17, 8};
    for (int id : boosters) player->AddItem(id, 500);
    player->selectedBoosters = boosters;
    player->coin = 100000;
    game.Server().GetGame().PutPlayer(*player);
    WSAPI::Instance()->GetMyProfile();
    ASSERT_TRUE(game.Until([] {
        const QVProfile* profile = UserDataManager::Instance()->Profile();
        return profile && !profile->SelectedBoosters.empty() && profile->SelectedBoosters.front() == 3;
    }));
    ASSERT_TRUE(menuway::ReturnToBattlePage(game, 30));
    game.Seconds(3);

    PlayOne(1);
    if (HasFatalFailure()) return;
    const Figures first = Count(Window);
    std::string history = "after match 1: " + Show(first);
    Figures last = first;
    for (int number = 2; number <= Matches; ++number) {
        PlayOne(number);
        if (HasFatalFailure()) return;
        last = Count(number == Matches ? Window : 0);
        history += fmt::format("\nafter match {}: {}", number, Show(last));
    }
    EXPECT_EQ(last, first) << history;
    std::string why;
    EXPECT_TRUE(menuway::HeaderShowsServer(game, why)) << why;
}

}  // namespace
}  // namespace qv
