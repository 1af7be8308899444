#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "arena/GameBoosterPanel.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "frame/SceneManager.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "server/Server.h"
#include "tests/support/GameHarness.h"

namespace qv {
namespace {

/// The whole game against the stand-in server, from a returning player's login to the server's answer to the report
/// of a match played by the finger: drags for bars, taps for boosters, a trip to the background and back.
class ServerMatch : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        game = std::make_unique<GameHarness>();
        // The menu's offer of the starter pack is another screen's business.
        UserDataManager::Instance()->ShouldOfferShow = false;
    }
    void TearDown() override { game.reset(); }

    /// A new device names itself, then the server makes it a player who has played before, owns boosters and has
    /// the trophies for every arena.
    void LogIn() {
        ASSERT_TRUE(game->Until([&] { return game->CanReach("Button"); }, 20)) << "the nickname entry never came in";
        game->Seconds(1.5f);
        game->Tap("Entry/Mask/NicknameInput");
        game->Type("Arena Fox");
        game->Tap("Button");
        ASSERT_TRUE(game->Until([] { return SceneManager::Instance()->CurrentScene == SceneManager::MainScene; }, 30));
        UserDataManager* store = UserDataManager::Instance();
        ASSERT_TRUE(store->LoginCredentials() && store->LoginCredentials()->UId);
        uid = *store->LoginCredentials()->UId;
        auto player = game->Server().GetGame().GetPlayer(uid);
        ASSERT_TRUE(player);
        player->trophy = player->bestTrophy = 2500;
        player->coin = 50000;
        player->totalMatch = 12;
        player->totalWon = 7;
        for (int id : Boosters) player->AddItem(id, 5);
        player->selectedBoosters = Boosters;
        game->Server().GetGame().PutPlayer(*player);
        // The tutorial has a journey of its own.
        for (int type = 1; type <= static_cast<int>(QVConstants::TutorialType::select_bar); ++type)
            store->CompleteTutorial(static_cast<QVConstants::TutorialType>(type));
        // The match is started by a command, not by the battle button, so no question may stand over the field.
        store->SetAppRated(true);
        WSAPI::Instance()->GetMyProfile();
        ASSERT_TRUE(game->Until([&] { return store->Profile() && store->Profile()->TotalMatch == 12; }));
    }

    MainSceneController* Menu() const {
        for (Node* scene : game->GetEngine().Scenes())
            if (auto* menu = scene->GetInChildren<MainSceneController>()) return menu;
        return nullptr;
    }
    GameController* Page() const { return Menu() ? Menu()->GamePage() : nullptr; }
    MatchData& Match() const { return *Page()->GetArena()->GetMatchData(); }
    Vec2 Screen(Vec2 field) const { return Page()->GetArena()->ServerToScreenPos(field); }

    enum class Aim { Hold, Goal, Wall };
    /// A bar where the ball will cross the player's line of defence, folded off the side walls, turned to send it
    /// back at the opponent's goal or at the nearer side wall; none when holding.
    void Play(Aim aim) {
        const bool hold = aim == Aim::Hold;
        MatchData& m = Match();
        constexpr float Guard = 300;
        if (hold || m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 800 ||
            m.BallPosition.y < Guard + 60) {
            game->Frames();
            return;
        }
        const float width = m.Stad.Width, radius = m.Stad.BallRadius, span = width - 2 * radius;
        const float travel = m.BallPosition.x - radius + m.BallSpeed.x * (m.BallPosition.y - Guard) / -m.BallSpeed.y;
        const int folds = static_cast<int>(std::floor(travel / span));
        const float within = travel - folds * span;
        const bool mirrored = folds % 2 != 0;
        const Vec2 hit{std::clamp(radius + (mirrored ? span - within : within), 150.0f, width - 150), Guard};
        const Vec2 coming = glm::normalize(Vec2{mirrored ? -m.BallSpeed.x : m.BallSpeed.x, m.BallSpeed.y});
        const Vec2 target = aim == Aim::Goal    ? Vec2{width / 2, m.Stad.Height}
                            : hit.x < width / 2 ? Vec2{0, Guard + 500}
                                                : Vec2{width, Guard + 500};
        const Vec2 going = glm::normalize(target - hit);
        const Vec2 normal = glm::normalize(going - coming);
        const Vec2 along{normal.y, -normal.x};
        game->Ui().DragAt(Screen(hit - along * 140.0f), Screen(hit + along * 140.0f), 2);
    }

    bool PlayOne(int arena);
    int totalBars = 0;

    static constexpr int Cannon = 3, GoalEnlarge = 8, BallFreeze = 13, Shield = 17;
    static inline const std::vector<int> Boosters{Cannon, BallFreeze, Shield, GoalEnlarge};
    std::unique_ptr<GameHarness> game;
    std::string uid;
};

/// Plays one match in `arena` from the pre-match command to the end-of-match screen and checks what the server
/// made of its report. Returns whether the match went into extra time.
bool ServerMatch::PlayOne(int arena) {
    // Whatever the menu greets the player with is closed first.
    game->Seconds(2);
    for (int i = 0; i < 5 && game->CanReach("Popups/Close"); ++i) {
        game->Tap("Popups/Close");
        game->Seconds(1);
    }
    const auto before = *game->Server().GetGame().GetPlayer(uid);
    // The carousel is flicked to the arena and the battle button tapped, as a player starts a match.
    const auto centred = [&] { return Menu()->MainPage->ArenaSelectPanel->CenteredArena(); };
    for (int flick = 0; flick < 12 && centred() != arena; ++flick) {
        game->Ui().Drag("BattlePage/ArenaSelectPanel", {centred() < arena ? -320.0f : 320.0f, 0}, 3);
        game->Seconds(0.8f);
    }
    EXPECT_EQ(centred(), arena);
    game->Tap("BattlePage/BattleActive");
    game->Seconds(1);
    if (game->CanReach("PreMatchBoosterPopup/AutoFill")) game->Tap("PreMatchBoosterPopup/AutoFill");
    EXPECT_TRUE(game->Until([&] { return Page() && Page()->GetArena(); }, 10)) << "the match page never came";
    if (!Page() || !Page()->GetArena()) return true;
    EXPECT_EQ(Match().BaseArenaId, (arena - 1) / 3 + 1);
    EXPECT_TRUE(game->Until([&] { return Match().Status == GameStatus::inplay; }, 20)) << "the match never started";

    int bars = 0, goals = 0, lastGoals = 0;
    bool paused = false;
    std::vector<int> tapped;
    while (Match().Status != GameStatus::ended && game->GetEngine().Time() < 3600) {
        MatchData& m = Match();
        // The finger steers for a level score at the whistle, so that extra time follows: ahead it lets a ball
        // through, behind it shoots at the goal, level near the end it plays safe off the walls and at the last
        // leaves the ball to the freeze and the shield.
        const double remaining = m.EndsAt - QVConstants::GetEpochTimeMS();
        const Aim aim = m.ExtraTimeUsed || m.P1.Score < m.P2.Score    ? Aim::Goal
                        : m.P1.Score > m.P2.Score || remaining < 9500 ? Aim::Hold
                        : remaining < 15000                           ? Aim::Wall
                                                                      : Aim::Goal;
        const bool hadBar = m.P1.Block.has_value();
        Play(aim);
        bars += !hadBar && m.P1.Block.has_value();
        if (m.P1.Score + m.P2.Score != lastGoals) ++goals, lastGoals = m.P1.Score + m.P2.Score;
        if (m.Status != GameStatus::inplay) continue;
        // Read after the finger's frames: a kick-off among them gives the goal's wait back to the clock.
        const double left = m.EndsAt - QVConstants::GetEpochTimeMS();
        // A cannon early on. Level near the whistle, the ball freeze and then the shield keep the score as it is;
        // behind, a wider goal to shoot at.
        const bool level = m.P1.Score == m.P2.Score && !m.ExtraTimeUsed;
        const int booster = tapped.empty() && left < 50000            ? Cannon
                            : level && left < 9500 && left > 5000     ? BallFreeze
                            : level && left < 4500 && left > 500      ? Shield
                            : m.P1.Score < m.P2.Score && left < 12000 ? GoalEnlarge
                                                                      : 0;
        const auto& ids = Page()->BoosterPanel->BoosterIds();
        const auto button = std::find(ids.begin(), ids.end(), booster);
        if (booster && button != ids.end() && std::find(tapped.begin(), tapped.end(), booster) == tapped.end()) {
            tapped.push_back(booster);
            game->Tap("BoosterPanel/Booster" + std::to_string(button - ids.begin()));
            if (m.P1.UsedBoosters.empty() || m.P1.UsedBoosters.back() != booster) tapped.pop_back();  // silenced
        }
        if (!paused && m.ExtraTimeUsed && left < 15000) {
            // In extra time, to the background and back: the menu pauses the match, logs in again and resumes it.
            paused = true;
            const double kept = m.EndsAt - QVConstants::GetEpochTimeMS();
            game->GetEngine().Feed({InputEvent::Kind::Minimized});
            game->Frames();
            EXPECT_EQ(m.Status, GameStatus::paused);
            game->Seconds(3);
            game->GetEngine().Feed({InputEvent::Kind::Restored});
            EXPECT_TRUE(game->Until([&] { return !Page()->IsPaused(); }, 30)) << "the match was never resumed";
            EXPECT_NEAR(m.EndsAt - QVConstants::GetEpochTimeMS(), kept, 100) << "the pause took playing time";
        }
    }
    MatchData& m = Match();
    EXPECT_EQ(m.Status, GameStatus::ended);
    EXPECT_EQ(paused, m.ExtraTimeUsed);
    totalBars += bars;
    EXPECT_GT(goals, 0);
    EXPECT_EQ(m.P1.UsedBoosters, tapped);
    const bool extraTime = m.ExtraTimeUsed;
    const int mine = m.P1.Score, theirs = m.P2.Score;

    // The server took the report: the match is closed, its result kept, the boosters spent and the goals paid.
    EXPECT_TRUE(game->Until([&] { return game->CanReach("GameEndPopup/Home"); }, 15)) << "no end-of-match screen";
    const auto after = *game->Server().GetGame().GetPlayer(uid);
    EXPECT_TRUE(after.match.mid.empty());
    EXPECT_EQ(after.lastMatches.back(), mine > theirs ? 1 : mine == theirs ? 0 : 2);
    EXPECT_EQ(after.totalWon - before.totalWon, mine > theirs ? 1 : 0);
    int spent = 0;
    for (int id : Boosters) spent += before.Count(id) - after.Count(id);
    EXPECT_EQ(spent, static_cast<int>(tapped.size()));
    game->Tap("GameEndPopup/Home");
    EXPECT_TRUE(game->Until([&] { return !Page(); }, 10)) << "the match page stayed";
    return extraTime;
}

// A whole match by drags and taps, through goals, boosters, a pause and extra time, reported to the server. The
// finger cannot force a level score, so matches follow one another until one goes to extra time.
TEST_P(ServerMatch, AMatchPlayedByTheFingerIsReportedToTheServer) {
    LogIn();
    bool extraTime = false;
    for (int match = 0; match < 10 && !extraTime && !HasFailure(); ++match) extraTime = PlayOne(GetParam());
    EXPECT_TRUE(extraTime) << "ten matches without extra time";
    EXPECT_GE(totalBars, 3);
}

// One base arena each: the nebula, the ice and the lava.
INSTANTIATE_TEST_SUITE_P(EachArena, ServerMatch, ::testing::Values(1, 4, 7));

}  // namespace
}  // namespace qv
