// The match against the stand-in server, on the shared fixture of the server channel.
#include "arena/ArenaLayouts.h"
#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Layouts.h"
#include "frame/SoundManager.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "sim/MatchHelper.h"
#include "tests/support/NetFixture.h"

namespace qv::testing {
namespace {

using QVConstants::NotifType;

class ServerMatch : public NetTest {};

// A new player logs in, asks for a match, plays it to the whistle by drags alone, and the server's answer to the
// report comes back to the menu's hand-over.
TEST_F(ServerMatch, TheServerAnswersTheReportOfAMatchPlayedByTheFinger) {
    heard->Listen({NotifType::PreMatchReceived, NotifType::PostMatchReceived});
    Launch();
    ASSERT_TRUE(RunUntil([this] { return Controller() && Controller()->NicknameShown(); }));
    Controller()->SubmitNickname("Arena Fox");
    ASSERT_TRUE(RunUntil([this] { return CurrentScene() == "MainScene"; }));
    WSAPI::Instance()->PreMatch(1);
    ASSERT_TRUE(RunUntil([this] { return heard->Count(NotifType::PreMatchReceived) > 0; }));
    auto match = UserDataManager::Instance()->LastMatchData;
    ASSERT_NE(match, nullptr);
    ASSERT_FALSE(match->IsMulti);

    ManualClock clock(Clock::UnixMs());
    const auto frame = [&] {
        clock.Advance(std::chrono::duration<double, std::milli>(1000.0 / 60));
        device->Poll();
        engine->Tick(1.0f / 60);
    };
    RegisterMatchLayouts();
    Node* page = engine->GetLayouts().Build("GamePage", engine->AddScene("Match"));
    auto* controller = page->Get<GameController>();
    int ends = 0;
    std::shared_ptr<PostMatchData> result;
    controller->SetData(
        [&](MatchData&, std::shared_ptr<PostMatchData> answer) {
            ++ends;
            result = std::move(answer);
        },
        Rect{0, 0, 1080, 1920});
    for (int i = 0; i < 60 * 14; ++i) frame();
    ASSERT_EQ(match->Status, GameStatus::inplay);
    int bars = 0;
    for (int i = 0; i < 60 * 120 && match->Status != GameStatus::ended; ++i) {
        QVArena& arena = *controller->GetArena();
        if (!match->P1.Block && match->Status == GameStatus::inplay && match->BallSpeed.y < 0 &&
            match->BallPosition.y < 900) {
            const Vec2 at{std::clamp(match->BallPosition.x, 180.0f, 700.0f),
                          std::max(60.0f, match->BallPosition.y - 160)};
            engine->Feed({InputEvent::Kind::PointerDown, arena.ServerToScreenPos(at - Vec2{130, 20})});
            frame();
            engine->Feed({InputEvent::Kind::PointerMove, arena.ServerToScreenPos(at + Vec2{130, 20})});
            frame();
            engine->Feed({InputEvent::Kind::PointerUp, arena.ServerToScreenPos(at + Vec2{130, 20})});
            frame();
            bars += match->P1.Block.has_value();
        }
        frame();
    }
    ASSERT_EQ(match->Status, GameStatus::ended);
    EXPECT_GT(bars, 0);
    ASSERT_TRUE(RunUntil([&] { return ends > 0; }));
    EXPECT_EQ(ends, 1);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(heard->Count(NotifType::PostMatchReceived), 1);
}

}  // namespace
}  // namespace qv::testing
