#include <algorithm>
#include <memory>

#include "arena/ArenaLayouts.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Clock.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Random.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/UiDriver.h"
#include "frame/QVLocalizationManager.h"
#include "model/UserDataManager.h"
#include "model/WSCommand.h"
#include "sim/MatchHelper.h"
#include "tests/sim/MatchFixture.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

namespace C = QVConstants;

constexpr float Frame = 1.0f / 60;
/// From the page's creation to the first frame of play: the wait, the zoom and the count-down.
constexpr float IntroSeconds = 6.5f + 2 + 5;

/// A match page on its own hand clock, played by a finger fed straight into the engine. Time runs only while the
/// scene is stepped, so a shot lands on the same frame on every run.
class Played {
public:
    Played(Node& screen, int arena, std::vector<int> boosters) : engine(*Engine::Current()) {
        // The last shot's clock goes first: a clock hands time back to the one it replaced.
        clock.reset();
        clock = std::make_unique<ManualClock>();
        Random::Seed(arena * 31 + 7);
        QVLocalizationManager::Instance()->WakeUp(Language());
        MatchHelper::AllIngameTutorialsCompleted = [] { return true; };
        // Nothing listens: the shots never reach a report.
        QVArena::CommandSender = [](const WSCommand&) {};
        match = std::make_shared<MatchData>(fixture::MakeMatch((arena - 1) * 3 + 2, boosters, {3, 6, 14}, 1310));
        // The players of the look: a cyan bar against a pink one.
        match->P1.Nickname = "Nova";
        match->P1.Trophy = 1284;
        match->P1.SelectedBar = 23;
        match->P2.Nickname = "Kestrel";
        match->P2.SelectedBar = 29;
        auto* store = UserDataManager::Instance();
        store->LastMatchData = store->LastCliendMatchData = match;
        RegisterMatchLayouts();
        Node* page = GetLayouts().Build("GamePage", screen);
        controller = page ? page->Get<GameController>() : nullptr;
        if (!controller) return;
        controller->SetData([](MatchData&, std::shared_ptr<PostMatchData>) {}, engine.SafeArea());
        // The arena comes in a frame after the page.
        Frames(2);
    }

    bool Ready() const { return controller && controller->GetArena(); }
    MatchData& Match() { return *match; }
    GameController& Page() { return *controller; }
    QVArena& Arena() { return *controller->GetArena(); }
    Vec2 Screen(Vec2 field) { return Arena().ServerToScreenPos(field); }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            clock->Advance(std::chrono::duration<double>(Frame));
            engine.Tick(Frame);
        }
    }
    void Seconds(float span) { Frames(static_cast<int>(span / Frame + 0.5f)); }
    void Feed(InputEvent::Kind kind, Vec2 at) {
        engine.Feed({kind, at});
        Frames();
    }
    void Drag(Vec2 from, Vec2 to, int steps = 3) {
        Feed(InputEvent::Kind::PointerDown, from);
        for (int i = 1; i <= steps; ++i) Feed(InputEvent::Kind::PointerMove, from + (to - from) * (float(i) / steps));
        Feed(InputEvent::Kind::PointerUp, to);
    }
    void Tap(std::string_view control) {
        const Vec2 at = UiDriver(engine).Reach(control);
        Feed(InputEvent::Kind::PointerDown, at);
        Feed(InputEvent::Kind::PointerUp, at);
    }

    /// Plays `span` seconds, blocking the ball with a bar whenever it comes down into the player's half, as a
    /// player keeps a rally going.
    void Rally(float span) {
        for (int frames = 0; frames < span / Frame && match->Status != GameStatus::ended; ++frames) {
            MatchData& m = *match;
            if (m.Status != GameStatus::inplay || m.P1.Block || m.BallSpeed.y >= 0 || m.BallPosition.y > 900) {
                Frames();
                continue;
            }
            const float y = std::max(60.0f, m.BallPosition.y - 160);
            const float x = std::clamp(m.BallPosition.x, 180.0f, 700.0f);
            Drag(Screen({x - 130, y - 20}), Screen({x + 130, y + 20}));
            frames += 4;
        }
    }

    void StartPlay() { Seconds(IntroSeconds + 0.2f); }
    /// Past a goal's celebration to the kick-off.
    void UntilInPlay() {
        for (int i = 0; i < 600 && match->Status != GameStatus::inplay; ++i) Frames();
    }

private:
    Engine& engine;
    std::shared_ptr<MatchData> match;
    GameController* controller = nullptr;
    static inline std::unique_ptr<ManualClock> clock;
};

/// A bar under the finger, drawn as its ghost line once the last bar has gone, as a player sees it mid-rally.
void BarInHand(Played& play) {
    for (int i = 0; i < 300 && (play.Match().P1.Block || play.Match().Status != GameStatus::inplay); ++i) play.Frames();
    play.Feed(InputEvent::Kind::PointerDown, play.Screen({260, 300}));
    play.Feed(InputEvent::Kind::PointerMove, play.Screen({380, 330}));
    play.Feed(InputEvent::Kind::PointerMove, play.Screen({480, 360}));
}

void MidPlay(Node& screen, int arena) {
    Played play(screen, arena, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Rally(9);
    play.UntilInPlay();
    play.Rally(1.2f);
    BarInHand(play);
}

}  // namespace

void BuildArena1Scene(Node& screen) {
    MidPlay(screen, 1);
}
void BuildArena2Scene(Node& screen) {
    MidPlay(screen, 2);
}
void BuildArena3Scene(Node& screen) {
    MidPlay(screen, 3);
}

void BuildArenaCountdownScene(Node& screen) {
    Played play(screen, 1, {3, 7, 12, 9});
    if (!play.Ready()) return;
    // The "2" of the count-down, just landed.
    play.Seconds(6.5f + 2 + 3.25f);
}

void BuildArenaGoalScene(Node& screen) {
    Played play(screen, 1, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Rally(2);
    play.Match().BallPosition = {442, 1540};
    play.Match().BallSpeed = {60, 1400};
    for (int i = 0; i < 60 && play.Match().Status == GameStatus::inplay; ++i) play.Frames();
    play.Seconds(0.9f);
}

void BuildArenaPowerBallScene(Node& screen) {
    Played play(screen, 1, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Rally(2);
    MatchData& m = play.Match();
    m.P1.PowerBarSize = 1;
    m.PowerBallType = BlockTypes::p1;
    m.PowerBallEndsAt = C::GetEpochTimeMS() + 5000;
    m.AddNewFiredAction(FiredAction::powerball_activated, {BlockTypes::p1});
    play.Rally(1.5f);
}

void BuildArenaEmotesScene(Node& screen) {
    Played play(screen, 1, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Rally(3);
    play.Tap("EmojiButton");
    play.Seconds(0.4f);
    play.Tap("Emoji4");
    play.Page().EmoteReceivedBot(C::EmojiType::angry);
    play.Seconds(0.5f);
}

void BuildArenaMonsterScene(Node& screen) {
    Played play(screen, 2, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Match().AddNewFiredAction(FiredAction::monster_swim);
    play.Rally(2.5f);
}

void BuildArenaLavaScene(Node& screen) {
    Played play(screen, 3, {3, 7, 12, 9});
    if (!play.Ready()) return;
    play.StartPlay();
    play.Match().AddNewFiredAction(FiredAction::lava_activated, {BlockTypes::p1});
    play.Match().AddNewFiredAction(FiredAction::lava_activated, {BlockTypes::p2});
    play.Rally(1.2f);
}

const std::vector<int>& ShownBoosters() {
    // Every booster but smoke, which the field does not show.
    static const std::vector<int> ids{3, 4, 5, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};
    return ids;
}

std::string BoosterShotName(int id) {
    return "Booster-" + std::string(EnumName(static_cast<BoosterTypes>(id)));
}

void BuildBoosterScene(Node& screen, int id) {
    const auto type = static_cast<BoosterTypes>(id);
    // The booster in the first slot, the others still waiting beside it.
    std::vector<int> slots{id};
    for (int other : {17, 13, 8, 3})
        if (other != id && slots.size() < 4) slots.push_back(other);
    Played play(screen, 1, slots);
    if (!play.Ready()) return;
    play.StartPlay();
    play.Rally(1.5f);
    MatchData& m = play.Match();
    if (type == BoosterTypes::power_extinguisher) {
        m.PowerBallType = BlockTypes::p2;
        m.PowerBallEndsAt = C::GetEpochTimeMS() + 5000;
        m.AddNewFiredAction(FiredAction::powerball_activated, {BlockTypes::p2});
        play.Frames(3);
    }
    if (type == BoosterTypes::block_freeze && !m.P2.Block) {
        MatchHelper::Block(m, {300, 1200}, {550, 1240}, LineType::p2block, C::GetEpochTimeMS(), 300);
        play.Frames();
    }
    if (type == BoosterTypes::silence) {
        // Silence is the opponent's to cast: it greys the player's buttons.
        bool used = false;
        MatchHelper::UseBooster(m, id, BlockTypes::p2, used);
    } else {
        play.Tap("BoosterPanel/Booster0");
    }
    play.Rally(type == BoosterTypes::power_extinguisher ? 0.2f : 0.6f);
}

}  // namespace qv::tour
