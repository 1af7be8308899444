#include <algorithm>
#include <cmath>
#include <functional>

#include "arena/GameBoosterPanel.h"
#include "arena/GameHeader.h"
#include "arena/IceSheet.h"
#include "arena/MatchCamera.h"
#include "arena/Mud.h"
#include "arena/QVArena2.h"
#include "arena/QVArena3.h"
#include "arena/QVBlockBase.h"
#include "arena/QVCannon.h"
#include "arena/QVSkinBase.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/Picture.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "model/PosData.h"
#include "model/PostMatchData.h"
#include "net/WSAPI.h"
#include "platform/CredentialCipher.h"
#include "platform/Handset.h"
#include "platform/KeyStorage.h"
#include "platform/Preferences.h"
#include "tests/arena/ArenaFixture.h"
#include "tests/common/TempDir.h"

namespace qv::testing {
namespace {

namespace C = QVConstants;

class WholeMatch : public ArenaTest, public ::testing::WithParamInterface<int> {};

// A whole match by the finger alone: the count-down, drags that become bars, booster taps, goals and kick-offs, a
// pause, the final whistle and the report, then the answer that hands the match back to the menu.
TEST_P(WholeMatch, PlaysFromCountDownToTheAnswerOfTheReport) {
    Open(GetParam(), {3, 7, 12, 9});
    finger->Seconds(IntroSeconds - 0.1f);
    EXPECT_EQ(Match().Status, GameStatus::not_started);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundManager::COUNTDOWN_TICK), 3);
    finger->Seconds(0.2f);
    ASSERT_EQ(Match().Status, GameStatus::inplay);
    EXPECT_TRUE(finger->Exists("PauseButton"));

    int bars = 0, goals = 0;
    bool paused = false, boosted = false;
    int lastScore = 0;
    while (Match().Status != GameStatus::ended && engine->Time() < 400) {
        const bool hadBar = Match().P1.Block.has_value();
        Defend();
        bars += !hadBar && Match().P1.Block.has_value();
        const int score = Match().P1.Score + Match().P2.Score;
        if (score != lastScore) {
            ++goals, lastScore = score;
            EXPECT_EQ(finger->TextOf("Header/P1Score"), std::to_string(Match().P1.Score));
            EXPECT_EQ(Match().Status, GameStatus::kickoff);
        }
        const double left = Match().EndsAt - C::GetEpochTimeMS();
        if (!boosted && left < 45000 && Match().Status == GameStatus::inplay) {
            // The booster buttons take the taps; the drag path never sees them.
            finger->Tap("BoosterPanel/Booster0");
            finger->Tap("BoosterPanel/Booster0");
            boosted = true;
        }
        if (!paused && left < 30000 && Match().Status == GameStatus::inplay) {
            controller->PauseGame();
            const double endsAt = Match().EndsAt;
            finger->Seconds(5);
            EXPECT_EQ(Match().Status, GameStatus::paused);
            controller->ResumeGame();
            EXPECT_NEAR(Match().EndsAt - endsAt, 5000, 40);
            paused = true;
        }
    }
    ASSERT_EQ(Match().Status, GameStatus::ended);
    EXPECT_GE(bars, 3);
    EXPECT_GE(Match().P1.UsedBoosters.size(), 2u);
    EXPECT_TRUE(paused);
    EXPECT_TRUE(Heard(SoundManager::WHISTLE));
    if (goals > 0) {
        EXPECT_TRUE(Heard(SoundManager::MY_GOAL) || Heard(SoundManager::BOT_GOAL));
    }

    const auto report = std::find_if(sent.begin(), sent.end(), [](auto& s) { return s.find("post_match") != s.npos; });
    ASSERT_NE(report, sent.end());
    const Json body = Json::parse(*report)["d"];
    EXPECT_EQ(body["mid"], "m1");
    EXPECT_EQ(body["p1s"], Match().P1.Score);
    EXPECT_EQ(body["p2s"], Match().P2.Score);
    EXPECT_EQ(body["p1_used_boosters"].size(), Match().P1.UsedBoosters.size());
    for (const char* key : {"curved_hit_count", "curved_goal_count", "speed_up_count", "emote_count", "own_goal",
                            "mis_progress", "p2_used_boosters"})
        EXPECT_TRUE(body.contains(key)) << key;

    // Nothing a late retreat or resume does reopens the match or reports it again.
    controller->RetreatGame();
    controller->PauseGame();
    controller->ResumeGame();
    finger->Frames(5);
    EXPECT_EQ(Match().Status, GameStatus::ended);
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](auto& s) { return s.find("post_match") != s.npos; }), 1);

    EXPECT_EQ(gameEnds, 0);
    NotificationCenter::Post(nullptr, C::NotifType::PostMatchReceived, PostMatchData());
    finger->Frames(2);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_NE(lastResult, nullptr);
}

INSTANTIATE_TEST_SUITE_P(EachArena, WholeMatch, ::testing::Values(1, 2, 3));

class Drawing : public ArenaTest {
protected:
    void SetUp() override {
        Open(1);
        finger->Seconds(IntroSeconds + 0.2f);
        ASSERT_EQ(Match().Status, GameStatus::inplay);
        // Keep the ball away so that only the finger makes bars.
        Match().BallPosition = {442, 1300};
        Match().BallSpeed = {0, 10};
    }
};

TEST_F(Drawing, TheGhostLineFollowsTheFingerAndBecomesTheBar) {
    const Vec2 from = Screen({300, 300}), to = Screen({500, 360});
    engine->Feed({InputEvent::Kind::PointerDown, from});
    finger->Frames();
    engine->Feed({InputEvent::Kind::PointerMove, to});
    finger->Frames();
    ASSERT_TRUE(Arena().P1GhostBlock->Line);
    EXPECT_NEAR(glm::distance(Arena().P1GhostBlock->Line->end, to), 0, 0.5f);
    engine->Feed({InputEvent::Kind::PointerUp, to});
    finger->Frames();
    ASSERT_TRUE(Match().P1.Block && Match().P1.Block->Line);
    EXPECT_NEAR(Match().P1.Block->Line->start.x, 300, 1);
    EXPECT_NEAR(Match().P1.Block->Line->end.y, 360, 1);
    EXPECT_FALSE(Arena().P1GhostBlock->Line);
    finger->Frames();
    ASSERT_TRUE(Arena().P1Skin->ln);
    EXPECT_TRUE(Arena().P1Skin->SkinBG->GetNode().IsActive());
}

// The ghost is drawn once over, at half opacity in the colour of the player's skin: every corner of it alike.
TEST_F(Drawing, TheGhostLineIsHalfOpaqueInItsSkinsColour) {
    for (const auto& [skin, colour] : {std::pair{1, 0xFEBA02u}, std::pair{23, 0x1E78E4u}}) {
        QVBlockBase& ghost = *Arena().P1GhostBlock;
        ghost.Init(skin, BlockTypes::p1ghost, Screen({0, 0}));
        ghost.Line = qv::Line(Screen({300, 300}), Screen({500, 360}));
        DrawList list;
        ghost.Draw(list, ghost.GetNode().WorldMatrix(), 1);
        ASSERT_FALSE(list.Vertices().empty());
        const std::uint32_t want = PackColor(Color::Hex(colour), 0.5f);
        for (const Vertex& corner : list.Vertices()) EXPECT_EQ(corner.rgba, want) << skin;
    }
}

TEST_F(Drawing, APressAndReleaseInOneFrameMakeAMinimumBarAlongX) {
    engine->Feed({InputEvent::Kind::PointerDown, Screen({400, 200})});
    engine->Feed({InputEvent::Kind::PointerUp, Screen({400, 200})});
    finger->Frames();
    ASSERT_TRUE(Match().P1.Block && Match().P1.Block->Line);
    const Line& bar = *Match().P1.Block->Line;
    EXPECT_NEAR(bar.start.x, 400, 1);
    EXPECT_NEAR(bar.end.x - bar.start.x, Match().P1.BlockMinLength, 1);
    EXPECT_NEAR(bar.end.y, bar.start.y, 0.5f);
}

TEST_F(Drawing, TheGhostLineStaysInThePlayersHalfAndNeverOutgrowsTheLongestBar) {
    const struct {
        Vec2 from, to;
    } cases[] = {
        {{700, 300}, {1000, 300}}, {{400, 700}, {420, 1100}}, {{100, 100}, {800, 120}}, {{300, 50}, {200, -80}}};
    const Rect area = Arena().DrawableArea();
    for (const auto& c : cases) {
        engine->Feed({InputEvent::Kind::PointerDown, Screen(c.from)});
        finger->Frames();
        engine->Feed({InputEvent::Kind::PointerMove, Screen(c.to)});
        finger->Frames();
        ASSERT_TRUE(Arena().P1GhostBlock->Line);
        const Line ghost = *Arena().P1GhostBlock->Line;
        EXPECT_TRUE(area.Grown({0.5f, 0.5f}).Contains(ghost.end)) << ghost.end.x << "," << ghost.end.y;
        EXPECT_LE(glm::distance(ghost.start, ghost.end), Match().P1.BlockMaxLength * Match().GetRatio() + 0.5f);
        // The ghost keeps the stroke's direction.
        const Vec2 want = glm::normalize(Screen(c.to) - Screen(c.from));
        EXPECT_NEAR(glm::dot(glm::normalize(ghost.end - ghost.start), want), 1, 1e-3);
        engine->Feed({InputEvent::Kind::PointerUp, Screen(c.to)});
        finger->Frames();
        ASSERT_TRUE(Match().P1.Block);
        Match().P1.Block.reset();
        finger->Frames();
    }
}

TEST_F(Drawing, APressOnAButtonStartsNoDragAndADragFromOutsideStartsWhereItEnters) {
    finger->Tap("PauseButton");
    finger->Frames(2);
    EXPECT_FALSE(Match().P1.Block);
    // From below the field up into it: the bar starts where the finger crossed into the player's half.
    finger->DragAt(Screen({400, -150}), Screen({400, 250}), 8);
    ASSERT_TRUE(Match().P1.Block && Match().P1.Block->Line);
    EXPECT_GE(Match().P1.Block->Line->start.y, -1);
    EXPECT_LT(Match().P1.Block->Line->start.y, 80);
}

// The end of the match cuts a drag under way: its ghost line goes with the whistle and the release makes no bar.
TEST_F(Drawing, TheEndOfTheMatchTakesADragUnderWayOffTheField) {
    const struct {
        const char* name;
        std::function<void()> end;
    } cases[] = {
        {"final whistle",
         [&] {
             Match().P1.Score = 1;
             Match().EndsAt = C::GetEpochTimeMS() + 100;
         }},
        {"retreat", [&] { controller->RetreatGame(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (Match().Status != GameStatus::inplay) SetUp();
        engine->Feed({InputEvent::Kind::PointerDown, Screen({300, 300})});
        finger->Frames();
        engine->Feed({InputEvent::Kind::PointerMove, Screen({500, 360})});
        finger->Frames();
        ASSERT_TRUE(Arena().P1GhostBlock->Line);
        c.end();
        finger->Seconds(0.3f);
        ASSERT_EQ(Match().Status, GameStatus::ended);
        EXPECT_FALSE(Arena().P1GhostBlock->Line) << "the ghost line stays after the end";
        engine->Feed({InputEvent::Kind::PointerMove, Screen({520, 380})});
        finger->Frames();
        engine->Feed({InputEvent::Kind::PointerUp, Screen({520, 380})});
        finger->Frames(2);
        EXPECT_FALSE(Arena().P1GhostBlock->Line);
        EXPECT_FALSE(Match().P1.Block);
        TearDown();
    }
}

TEST_F(Drawing, TutorialModeDrawsNothing) {
    Arena().SetTutorialActive(true);
    finger->DragAt(Screen({300, 300}), Screen({500, 300}), 4);
    EXPECT_FALSE(Match().P1.Block);
    EXPECT_FALSE(Arena().P1GhostBlock->Line);
}

// A tap the driver cannot take when it is made is lost: it never turns into a bar later. A press still held when
// the driver can take it starts the drag from where it was made.
TEST_F(Drawing, ATapThatCannotBeTakenYetIsLostAndAHeldPressWaits) {
    const Vec2 at{400, 200};
    // Each way of keeping the driver from drawing, and the way of ending it.
    const struct {
        const char* name;
        std::function<void()> hold, release;
    } cases[] = {
        {"own bar standing",
         [&] {
             finger->DragAt(Screen({300, 400}), Screen({500, 420}), 3);
             ASSERT_TRUE(Match().P1.Block);
         },
         [&] {
             Match().P1.Block->TimeoutAt = C::GetEpochTimeMS();
             finger->Frames(2);
             ASSERT_FALSE(Match().P1.Block);
         }},
        {"tutorial mode", [&] { Arena().SetTutorialActive(true); }, [&] { Arena().SetTutorialActive(false); }},
        {"kick-off wait",
         [&] {
             Match().BallPosition = {442, 1560};
             Match().BallSpeed = {0, 1400};
             for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
             ASSERT_EQ(Match().Status, GameStatus::kickoff);
         },
         [&] {
             finger->Seconds(4.2f);
             ASSERT_EQ(Match().Status, GameStatus::inplay);
         }},
        {"pause", [&] { controller->PauseGame(); }, [&] { controller->ResumeGame(); }},
        {"count-down",
         [&] {
             TearDown();
             Open(1);
             finger->Seconds(IntroSeconds - 1.5f);
             ASSERT_EQ(Match().Status, GameStatus::not_started);
         },
         [&] {
             finger->Seconds(1.7f);
             ASSERT_EQ(Match().Status, GameStatus::inplay);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto park = [&] {
            Match().BallPosition = {442, 1300};
            Match().BallSpeed = {0, 10};
        };
        park();
        c.hold();
        // A tap within one frame, and one over two frames.
        engine->Feed({InputEvent::Kind::PointerDown, Screen(at)});
        engine->Feed({InputEvent::Kind::PointerUp, Screen(at)});
        finger->Frames();
        finger->TapAt(Screen(at));
        c.release();
        park();
        finger->Frames(3);
        EXPECT_FALSE(Match().P1.Block) << "a bar from a tap made while the driver could not draw";

        // Held through the same wait, the press starts the drag as soon as the driver can take it.
        c.hold();
        engine->Feed({InputEvent::Kind::PointerDown, Screen(at)});
        finger->Frames(2);
        c.release();
        park();
        finger->Frames();
        engine->Feed({InputEvent::Kind::PointerUp, Screen({600, 260})});
        finger->Frames();
        ASSERT_TRUE(Match().P1.Block && Match().P1.Block->Line);
        EXPECT_NEAR(Match().P1.Block->Line->start.x, at.x, 1);
        EXPECT_NEAR(Match().P1.Block->Line->start.y, at.y, 1);
        Match().P1.Block.reset();
        finger->Frames();
    }
}

class Flow : public ArenaTest {};

TEST_F(Flow, AGoalCelebratesAndKicksOffAfterFourSeconds) {
    Open(1);
    finger->Seconds(IntroSeconds + 0.2f);
    Match().BallPosition = {442, 1560};
    Match().BallSpeed = {0, 1400};
    for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
    ASSERT_EQ(Match().Status, GameStatus::kickoff);
    EXPECT_EQ(Match().P1.Score, 1);
    EXPECT_EQ(finger->TextOf("Header/P1Score"), "1");
    EXPECT_TRUE(finger->Exists("GoalAnimation"));
    EXPECT_TRUE(Heard(SoundManager::MY_GOAL));
    finger->Seconds(3.8f);
    EXPECT_EQ(Match().Status, GameStatus::kickoff);
    finger->Seconds(0.4f);
    EXPECT_EQ(Match().Status, GameStatus::inplay);
}

// A goal buzzes the device only with the vibration switch on; while the page stands the screen does not sleep.
TEST_F(Flow, AGoalBuzzesByTheSettingAndTheMatchKeepsTheScreenAwake) {
    // The switch is kept in the player's preferences.
    TempDir dir;
    Preferences preferences(dir.Path() / "preferences.db");
    const CredentialCipher cipher(KeyStorage::LoadOrCreate(dir.Path() / "key"));
    int buzzes = 0;
    Handset::UseVibrator([&buzzes] { ++buzzes; });
    for (const bool vibration : {true, false}) {
        SCOPED_TRACE(vibration);
        TearDown();
        buzzes = 0;
        // Only a window has a screen to keep awake.
        Open(1, {}, vibration);
        UserDataManager::Instance()->Use({.preferences = &preferences, .credentials = &cipher});
        QVSettings settings;
        settings.Vibration = vibration;
        UserDataManager::Instance()->SetSettings(settings);
        finger->Seconds(IntroSeconds + 0.2f);
        if (window) {
            EXPECT_TRUE(Handset::ScreenHeldAwake());
        }
        EXPECT_EQ(buzzes, 0);
        Match().BallPosition = {442, 1560};
        Match().BallSpeed = {0, 1400};
        for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
        ASSERT_EQ(Match().Status, GameStatus::kickoff);
        EXPECT_EQ(buzzes, vibration ? 1 : 0);
        page->Destroy();
        finger->Frames();
        if (window) {
            EXPECT_FALSE(Handset::ScreenHeldAwake());
        }
    }
    Handset::UseVibrator({});
    TearDown();
}

TEST_F(Flow, LevelScoresAtTheWhistleGiveOneExtraTimeThenTheEnd) {
    Open(2);
    finger->Seconds(IntroSeconds + 0.2f);
    const float maxSpeed = Match().Stad.BallMaxSpeed;
    Match().BallPosition = {442, 900};
    Match().EndsAt = C::GetEpochTimeMS() + 100;
    finger->Seconds(0.2f);
    EXPECT_TRUE(Match().ExtraTimeUsed);
    EXPECT_FLOAT_EQ(Match().Stad.BallMaxSpeed, maxSpeed * 1.2f);
    EXPECT_TRUE(finger->Exists("ExtraTimeText"));
    Match().EndsAt = C::GetEpochTimeMS() + 100;
    finger->Seconds(0.2f);
    EXPECT_EQ(Match().Status, GameStatus::ended);
}

TEST_F(Flow, APauseInTheKickOffWaitCountsOnce) {
    Open(1);
    finger->Seconds(IntroSeconds + 0.2f);
    Match().BallPosition = {442, 1560};
    Match().BallSpeed = {0, 1400};
    for (int i = 0; i < 60 && Match().Status == GameStatus::inplay; ++i) finger->Frames();
    ASSERT_EQ(Match().Status, GameStatus::kickoff);
    const double left = Match().EndsAt - C::GetEpochTimeMS();
    controller->PauseGame();
    finger->Seconds(10);
    controller->ResumeGame();
    for (int i = 0; i < 400 && Match().Status == GameStatus::kickoff; ++i) finger->Frames();
    ASSERT_EQ(Match().Status, GameStatus::inplay);
    // At the kick-off the clock shows what it showed at the goal: neither the wait nor the pause is playing time.
    EXPECT_NEAR(Match().EndsAt - Match().KickoffedAt, left, 40);
}

TEST_F(Flow, ARetreatIsReportedAsAThreeNilLoss) {
    Open(3);
    finger->Seconds(IntroSeconds + 0.2f);
    controller->RetreatGame();
    finger->Frames(2);
    EXPECT_EQ(Match().Status, GameStatus::ended);
    ASSERT_EQ(sent.size(), 1u);
    const Json body = Json::parse(sent[0])["d"];
    EXPECT_EQ(body["p1s"], 0);
    EXPECT_EQ(body["p2s"], 3);
}

// A retreat before the match has started ends it there: whenever it comes in the intro, the match is reported once
// as given up, and nothing starts behind its result.
TEST_F(Flow, ARetreatDuringTheIntroKeepsTheMatchEnded) {
    for (const float at : {3.0f, 7.5f, IntroSeconds - 2}) {
        SCOPED_TRACE(at);
        TearDown();
        sounds.clear();
        sent.clear();
        Open(1);
        finger->Seconds(at);
        const auto ticks = [&] { return std::count(sounds.begin(), sounds.end(), SoundManager::COUNTDOWN_TICK); };
        const auto ticked = ticks();
        controller->RetreatGame();
        finger->Frames(2);
        ASSERT_EQ(Match().Status, GameStatus::ended);
        const Vec2 ball = Arena().Ball->WorldPosition();
        finger->Seconds(IntroSeconds + 10 - at);
        EXPECT_EQ(Match().Status, GameStatus::ended);
        EXPECT_EQ(Arena().GetBot(), nullptr) << "an opponent plays behind the result";
        // A zoom under way may still settle.
        EXPECT_LT(glm::distance(Arena().Ball->WorldPosition(), ball), 1);
        EXPECT_EQ(ticks(), ticked) << "the count-down went on";
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), SoundManager::WHISTLE), 1) << "only the final whistle";
        EXPECT_FALSE(finger->Exists("PauseButton"));
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(Json::parse(sent[0])["d"]["p2s"], 3);
    }
}

// A pause before the start holds the intro with the match: behind it no number shows, nothing ticks and the crowd
// stays quiet. A resume after the count-down began counts down from 3 again before the whistle, and the match then has
// all of its time; one before the crowd's time leaves the crowd to come in on its own.
TEST_F(Flow, APauseBeforeTheStartHoldsTheCountDownAndTheCrowdUntilTheResume) {
    using Events = std::vector<std::pair<std::string, float>>;
    const std::string tick = SoundManager::COUNTDOWN_TICK, crowd = std::string("loop ") + SoundManager::GAME_MUSIC;
    const Events countsAgain{{crowd, 0},    {tick, 0.2f}, {tick, 1.2f}, {tick, 2.2f}, {SoundManager::WHISTLE, 3},
                             {"in play", 3}};
    const struct {
        const char* name;
        float pauseAt, holdFor;
        Events afterResume;  // seconds from the resume
    } cases[] = {
        {"before the crowd, over the whole count-down", 2, 20, countsAgain},
        {"with the 2 shown", IntroSeconds - 1.6f, 6, countsAgain},
        {"before the crowd, for a second",
         1,
         1,
         {{crowd, 1}, {tick, 8.7f}, {tick, 9.7f}, {tick, 10.7f}, {SoundManager::WHISTLE, 11.5f}, {"in play", 11.5f}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        sounds.clear();
        Open(1);
        finger->Seconds(c.pauseAt);
        const Node& number = controller->Countdown->GetNode();
        size_t heard = sounds.size();
        controller->PauseGame();
        finger->Seconds(c.holdFor);
        EXPECT_EQ(std::vector<std::string>(sounds.begin() + static_cast<std::ptrdiff_t>(heard), sounds.end()),
                  std::vector<std::string>{"stop loop"});
        EXPECT_EQ(Match().Status, GameStatus::paused);
        EXPECT_EQ(Arena().GetBot(), nullptr);
        EXPECT_FALSE(number.IsActive()) << "a number shows behind the pause";

        heard = sounds.size();
        controller->ResumeGame();
        const double resumedAt = engine->Time();
        Events events;
        std::vector<std::string> numbers;  // the number shown at each tick
        bool inPlay = false;
        const auto note = [&] {
            const float at = static_cast<float>(engine->Time() - resumedAt);
            for (; heard < sounds.size(); ++heard) {
                events.emplace_back(sounds[heard], at);
                if (sounds[heard] == tick)
                    numbers.push_back(number.IsActive() ? controller->Countdown->GetSprite()->name : "none");
            }
            if (!inPlay && Match().Status == GameStatus::inplay) events.emplace_back("in play", at), inPlay = true;
        };
        note();
        while (!inPlay && engine->Time() - resumedAt < c.afterResume.back().second + 1) {
            finger->Frames();
            note();
        }
        ASSERT_EQ(events.size(), c.afterResume.size());
        for (size_t i = 0; i < events.size(); ++i) {
            EXPECT_EQ(events[i].first, c.afterResume[i].first) << i;
            EXPECT_NEAR(events[i].second, c.afterResume[i].second, 0.05f) << i << " " << events[i].first;
        }
        EXPECT_EQ(numbers, (std::vector<std::string>{"arena1/count_3", "arena1/count_2", "arena1/count_1"}));
        EXPECT_NEAR(Match().EndsAt - C::GetEpochTimeMS(), Match().Stad.GameTime * 1000, 40);
    }
}

// A report lost with the connection is expected and only warned of; one that a connected server leaves unanswered is
// a fault.
TEST_F(Flow, AReportWithoutAnAnswerLeadsBackToTheMenu) {
    struct Case {
        bool connected, dropsWhileWaiting;
        LogLevel said;
    };
    for (const Case c : {Case{false, false, LogLevel::Warning}, Case{true, false, LogLevel::Error},
                         Case{true, true, LogLevel::Warning}}) {
        SCOPED_TRACE(::testing::Message() << c.connected << c.dropsWhileWaiting);
        TearDown();
        gameEnds = 0;
        std::vector<LogLevel> said;
        const Log::Listener listener([&said](LogLevel level, std::string_view line) {
            if (line.starts_with("The match report got no answer")) said.push_back(level);
        });
        Open(1);
        WSAPI::Instance()->isConnected = c.connected;
        finger->Seconds(IntroSeconds + 0.2f);
        controller->RetreatGame();
        finger->Seconds(1);
        if (c.dropsWhileWaiting) NotificationCenter::Post(nullptr, C::NotifType::SocketDisconnected);
        finger->Seconds(8.5f);
        EXPECT_EQ(gameEnds, 0);
        finger->Seconds(1);
        EXPECT_EQ(gameEnds, 1);
        EXPECT_EQ(lastResult, nullptr);
        EXPECT_EQ(said, std::vector<LogLevel>{c.said});
    }
}

TEST_F(Flow, AnArenaThatCannotBeLoadedSaysSoAndLeadsBackToTheMenu) {
    shapeMatch = [](MatchData& m) { m.BaseArenaId = 4; };
    Open(1);
    finger->Frames(3);
    EXPECT_EQ(controller->GetArena(), nullptr);
    EXPECT_EQ(gameEnds, 1);
    EXPECT_EQ(lastResult, nullptr);
}

// The match server's times arrive on its clock: the start measures the offset, less half the ping, and later updates
// move onto the device's clock; an update older than the last one taken is dropped.
TEST_F(Flow, TheTwoPlayerPathTakesTheServersTimesOnTheDevicesClock) {
    Open(1);
    finger->Seconds(IntroSeconds - 1);
    const double now = C::GetEpochTimeMS();
    controller->UpdatePing(100);
    StartGameData start;
    start.PosUpdatedAt = now - 1000;
    start.EndsAt = now + 59000;
    start.BallPos = {442, 700};
    controller->StartGame(start);
    EXPECT_NEAR(controller->ServerTSToClient(0), 950, 1e-6);
    EXPECT_NEAR(Match().EndsAt, now + 59950, 1e-3);
    EXPECT_EQ(Match().Status, GameStatus::inplay);
    PosData later;
    later.PosUpdatedAt = now + 500;
    later.BallPos = {300, 400};
    controller->UpdatePosData(later);
    EXPECT_NEAR(Match().PosUpdatedAt, now + 1450, 1e-3);
    PosData stale = later;
    stale.PosUpdatedAt = now + 100;
    stale.BallPos = {600, 1200};
    controller->UpdatePosData(stale);
    EXPECT_EQ(Match().BallPosition, Vec2(300, 400));
}

TEST_F(Flow, TheMatchsArtStaysWithThePageAndGoesWithIt) {
    for (int arena : {1, 2, 3}) {
        const std::string group = "arena" + std::to_string(arena);
        Open(arena);
        finger->Frames(3);
        SpriteStore& sprites = SpriteStore::Instance();
        EXPECT_EQ(sprites.LeaseCount(group), 1) << group;
        EXPECT_TRUE(sprites.IsLoaded(group)) << group;
        EXPECT_EQ(sprites.LeaseCount("match"), 1);
        const TextureId atlas = sprites.Find(group + "/floor")->texture;
        page->Destroy();
        finger->Frames(2);
        EXPECT_EQ(sprites.LeaseCount(group), 0) << group;
        EXPECT_FALSE(sprites.IsLoaded(group)) << group;
        EXPECT_FALSE(Textures::Find(atlas)) << group;
        EXPECT_FALSE(sprites.IsLoaded("match"));
        // The menu's carousel card of the arena is packed apart and does not bring the arena's art back.
        sprites.Find(group + "/card");
        EXPECT_FALSE(sprites.IsLoaded(group)) << group;
        TearDown();
    }
}

TEST_F(Flow, UsedBoostersLeaveTheirButtonsAndTheLastSlidesToThePanelsMiddle) {
    Open(1, {7, -1, 12});
    finger->Seconds(IntroSeconds + 0.2f);
    auto& panel = *controller->BoosterPanel;
    EXPECT_EQ(panel.BoosterIds()[0], 7);
    EXPECT_EQ(panel.BoosterIds()[1], 12);
    finger->Tap("BoosterPanel/Booster1");
    finger->Seconds(0.4f);
    EXPECT_EQ(panel.BoosterIds()[0], 7);
    EXPECT_FALSE(finger->Exists("BoosterPanel/Booster1"));
    EXPECT_NEAR(glm::length(panel.BoosterSlots[0]->Position()), 0, 0.5f);
    // Where the last button rests lies clear of the player's goal.
    const Rect button = panel.BoosterSlots[0]->ScreenRect();
    EXPECT_LT(button.Max().x, Screen({263.5f, 0}).x - 40);
    ASSERT_EQ(std::count_if(sent.begin(), sent.end(), [](auto& s) { return s.find("use_booster") != s.npos; }), 1);
}

TEST(Nicknames, BreakAtTheMostBalancedSpaceAndShrinkWithTheLongerLine) {
    const struct {
        const char* nick;
        const char* text;
        int size;
    } cases[] = {{"ABCD EFGHI JKLM", "ABCD\nEFGHI JKLM", 30},
                 {"ABCDEFGHIJKLMNO", "ABCDEFGHIJKLMNO", 23},
                 {"ABCD EFGHIJK LMNOPQ", "ABCD EFGHIJK\nLMNOPQ", 30},
                 {"ABCDE FGHIJ KLMNO", "ABCDE\nFGHIJ KLMNO", 30},
                 {"ABCDEFGHIJ KLMNO", "ABCDEFGHIJ\nKLMNO", 30},
                 {"AB CD EF GH I J", "AB CD\nEF GH I J", 30},
                 {"ABCDEFGHIJKLMN", "ABCDEFGHIJKLMN", 24}};
    for (const auto& c : cases) {
        const auto arranged = GameHeader::ArrangeText(c.nick);
        EXPECT_EQ(arranged.text, c.text) << c.nick;
        EXPECT_EQ(arranged.fontSize, c.size) << c.nick;
    }
}

}  // namespace
}  // namespace qv::testing

namespace qv::testing {
namespace {

class ScreenShapes : public ArenaTest, public ::testing::WithParamInterface<Vec2> {};

// On a tall phone or a squat tablet the field is fitted whole, and a bar lands where the finger drew it.
TEST_P(ScreenShapes, TheFieldFitsAndTheBarLiesUnderTheFinger) {
    Open(1, {3, 7, 12, 9}, false, 1, {}, GetParam());
    finger->Seconds(IntroSeconds + 0.2f);
    ASSERT_EQ(Match().Status, GameStatus::inplay);
    Match().BallPosition = {442, 1300};
    Match().BallSpeed = {0, 10};
    const Vec2 bottomLeft = Screen({0, 0}), topRight = Screen({884, 1595});
    EXPECT_GE(bottomLeft.x, 0);
    EXPECT_GE(bottomLeft.y, 0);
    EXPECT_LE(topRight.x, GetParam().x);
    EXPECT_LE(topRight.y, GetParam().y);
    // Every control is in reach and none lies over the field, where the finger draws.
    const Rect field = Rect::Between(bottomLeft, topRight);
    for (const char* control : {"PauseButton", "EmojiButton", "BoosterPanel/Booster0", "BoosterPanel/Booster1",
                                "BoosterPanel/Booster2", "BoosterPanel/Booster3"}) {
        EXPECT_NO_THROW(finger->Reach(control)) << control;
        EXPECT_FALSE(finger->Find(control).ScreenRect().Overlaps(field)) << control << " covers the field";
    }
    const Rect score = finger->Find("Header/P2Score").ScreenRect();
    EXPECT_TRUE(Rect::Between({0, 0}, GetParam()).Contains(score.Max())) << score.Max().y;
    // The header hangs from the top of the safe area, here the whole screen.
    EXPECT_NEAR(controller->Header->GetNode().WorldPosition().y, GetParam().y, 1);
    const Vec2 from = Screen({300, 300}), to = Screen({520, 340});
    finger->DragAt(from, to, 4);
    ASSERT_TRUE(Match().P1.Block && Match().P1.Block->Line);
    EXPECT_NEAR(glm::distance(Match().P1.Block->Line->start, Vec2(300, 300)), 0, 1.5f);
    finger->Frames();
    // The skin is drawn over the bar's own ends.
    const QVSkinBase& skin = *Arena().P1Skin;
    const Vec2 middle = skin.GetNode().WorldPosition();
    EXPECT_NEAR(glm::distance(middle, (from + to) / 2.0f), 0, 2);
}

// The ball, the moving obstacles, the lava cracks, the mud, the cannon and the ice sheets are drawn where the rules
// have them, whatever the screen's shape.
TEST_P(ScreenShapes, WhatIsDrawnLiesWhereTheRulesHaveIt) {
    Open(3, {3, 16}, false, 2, {}, GetParam());
    finger->Seconds(IntroSeconds + 0.2f);
    ASSERT_EQ(Match().Status, GameStatus::inplay);
    finger->Tap("BoosterPanel/Booster0");
    finger->Tap("BoosterPanel/Booster0");
    finger->Seconds(1);
    const auto near = [&](const Node& view, Vec2 field, const char* what) {
        EXPECT_LT(glm::distance(view.WorldPosition(), Screen(field)), 2.0f) << what;
    };
    near(*Arena().Ball, Match().BallPosition, "ball");
    ASSERT_EQ(Arena().Obstacles.size(), Match().Stad.Obstacles.size());
    for (size_t i = 0; i < Arena().Obstacles.size(); ++i) {
        const Line& line = *Match().Stad.Obstacles[i].line;
        near(*Arena().Obstacles[i], (line.start + line.end) / 2.0f, "obstacle");
    }
    auto& lava = static_cast<QVArena3&>(Arena());
    near(*lava.LavaCrack1, C::P1_LAVA_CRACK_START, "first lava crack");
    near(*lava.LavaCrack2, C::P2_LAVA_CRACK_END, "second lava crack");
    near(Arena().P1Mud->GetNode(), C::P1_MUD_POS, "mud");
    ASSERT_TRUE(controller->MyCannon->GetNode().IsActive());
    near(controller->MyCannon->GetNode(), Match().Stad.CannonPos, "cannon");
    TearDown();

    Open(2, {}, false, 1, {}, GetParam());
    finger->Seconds(IntroSeconds + 0.2f);
    auto& ice = static_cast<QVArena2&>(Arena());
    finger->Seconds(1);
    near(ice.PlIceSheet->GetNode(), Match().Stad.IcePos, "the player's ice sheet");
    near(ice.P2IceSheet->GetNode(), Match().Stad.IcePos2, "the opponent's ice sheet");
}

// The field is drawn where the camera sees it: zoomed and tilted about the middle of the screen, in every frame of a
// shake, and back at rest once the shake has died away.
TEST_P(ScreenShapes, TheFieldIsDrawnAsTheCameraSeesIt) {
    Open(1, {}, false, 1, {}, GetParam());
    finger->Seconds(IntroSeconds + 0.2f);
    MatchCamera& cam = *controller->Cam;
    const Node& world = cam.GetNode();
    const auto drawnAsSeen = [&](const char* when) {
        for (const Vec2 point : {Vec2(0, 0), Vec2(540, 960), Vec2(1080, 1920), Vec2(-200, 300)})
            EXPECT_LT(glm::distance(world.ToScreen(point), cam.WorldToScreen(point)), 0.01f) << when;
    };
    const Affine rest = world.WorldMatrix();
    const Vec2 middle = GetParam() / 2.0f;
    EXPECT_LT(glm::distance(cam.WorldToScreen({540, 960}), middle), 0.01f);
    EXPECT_LT(glm::distance(cam.ScreenToWorld(cam.WorldToScreen({100, 1700})), Vec2(100, 1700)), 0.01f);

    cam.SetOrthographicSize(MatchCamera::DefaultSize + 1.5f);
    cam.SetTilt(1);
    drawnAsSeen("zoomed out and tilted");
    EXPECT_LT(glm::distance(cam.WorldToScreen({540, 960}), middle), 0.01f);
    const float shrunk = glm::distance(cam.WorldToScreen({0, 0}), middle) / glm::distance(rest.Apply({0, 0}), middle);
    EXPECT_NEAR(shrunk, MatchCamera::DefaultSize / (MatchCamera::DefaultSize + 1.5f), 1e-4f);
    cam.SetOrthographicSize(MatchCamera::DefaultSize);
    cam.SetTilt(0);

    cam.Shake(1.5f, 12, 0.1f, 0.6f);
    bool moved = false;
    for (int frame = 0; frame < 60; ++frame) {
        finger->Frames();
        drawnAsSeen("shaking");
        moved = moved || glm::distance(world.WorldPosition(), rest.Apply({0, 0})) > 1;
    }
    EXPECT_TRUE(moved);
    EXPECT_FALSE(cam.IsShaking());
    EXPECT_EQ(world.WorldMatrix(), rest);
}

INSTANTIATE_TEST_SUITE_P(Phones, ScreenShapes, ::testing::Values(Vec2{1080, 1920}, Vec2{1080, 2340}, Vec2{1080, 1440}));

}  // namespace
}  // namespace qv::testing
