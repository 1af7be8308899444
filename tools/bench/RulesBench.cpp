/*
 * Times one frame of the match rules beside one Box2D step on the same arena's walls and
 * obstacles, both at 60 frames a second. The rules side plays a running match with a bot and
 * redraws the first side's bar as needed. The Box2D side has two fixed bars and a ball held at
 * constant speed, and knows nothing of scores or boosters.
 */
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "sim/BotManager.h"
#include "sim/GamePhysics.h"
#include "sim/MatchHelper.h"
#include "sim/QVBotBase.h"
#include "tests/sim/MatchFixture.h"

namespace qv {
namespace {

constexpr float FrameTime = 1 / 60.0f;
constexpr int Arena = 3;

// A match of arena 3 in play against its opponent, with the first side drawing bars in the ball's way.
class RunningRules {
public:
    RunningRules() : match(fixture::MakeMatch(Arena, {}, fixture::AllBoosters)) {
        // Seeded before the bot is made and the match started, so that what they draw from Random
        // repeats from run to run.
        Random::Seed(3);
        bot = std::make_unique<QVBotA>(match, [](QVConstants::EmojiType, float) {});
        MatchHelper::StartMatch(match, bot.get(), QVConstants::GetEpochTimeMS());
        // A whole bench run is far longer than a match.
        match.EndsAt = 1e300;
    }

    void Frame() {
        // The clock moves on by one frame, about 16.67 ms, before the time is read for this frame.
        clock.Advance(std::chrono::duration<double, std::milli>(FrameTime * 1000.0));
        const double now = QVConstants::GetEpochTimeMS();
        if (match.Status == GameStatus::kickoff) MatchHelper::KickOff(match, bot.get());
        const Vec2 ball = match.BallPosition;
        // A bar is drawn only when the first side has none and the ball is in its half, moving
        // towards y 0. For a ball at y 500 it runs from y 340 to 360; at y 100 the floor of 40
        // applies and it runs from 30 to 50.
        if (!match.P1.Block && match.BallSpeed.y < 0 && ball.y < match.Stad.MidlineY) {
            const Vec2 at{ball.x, std::max(ball.y - 150, 40.0f)};
            MatchHelper::Block(match, at - Vec2{100, 10}, at + Vec2{100, 10}, LineType::p1block, now, 100);
        }
        MatchHelper::Update(match, bot.get(), FrameTime, now);
        match.CleanFiredActs();
    }

    const MatchData& Match() const { return match; }

private:
    ManualClock clock;
    MatchData match;
    std::unique_ptr<QVBotBase> bot;
};

void RulesStep(benchmark::State& state) {
    BotManager::Instance().LoadBotConfig();
    RunningRules rules;
    // 600 frames are ten seconds of play, run before the timed loop so that the opening is not
    // measured.
    for (int warmUp = 0; warmUp < 600; ++warmUp) rules.Frame();
    for (auto _ : state) {
        rules.Frame();
        benchmark::DoNotOptimize(rules.Match().BallPosition);
    }
}
BENCHMARK(RulesStep);

// The same field for the general-purpose engine: 1 metre is 100 field units.
constexpr float Scale = 0.01f;

b2Vec2 Meters(Vec2 p) {
    return {p.x * Scale, p.y * Scale};
}

// The points are relative to the body's origin. Without friction and with full restitution a
// bounce is meant to keep the ball's speed. CreateFixture copies the shape, so the local edge may
// go out of scope.
void AddEdge(b2Body* body, Vec2 a, Vec2 b) {
    b2EdgeShape edge;
    edge.SetTwoSided(Meters(a), Meters(b));
    b2FixtureDef fixture;
    fixture.shape = &edge;
    fixture.friction = 0;
    fixture.restitution = 1;
    body->CreateFixture(&fixture);
}

void Box2DStep(benchmark::State& state) {
    const MatchData match = fixture::MakeMatch(Arena);
    const StadiumData& stad = match.Stad;
    b2World world(b2Vec2(0, 0));
    b2BodyDef fieldDef;
    b2Body* field = world.CreateBody(&fieldDef);
    for (const LineRef& wall : {stad.Wall1, stad.Wall2, stad.Wall3, stad.Wall4, stad.Wall5, stad.Wall6}) {
        AddEdge(field, wall->start, wall->end);
    }
    // Two bars, one in each half.
    AddEdge(field, {300, 400}, {500, 420});
    AddEdge(field, {400, 1200}, {600, 1180});
    for (const StadiumObstacle& obstacle : stad.Obstacles) {
        b2BodyDef def;
        def.type = b2_kinematicBody;
        const Vec2 center = (obstacle.line->start + obstacle.line->end) * 0.5f;
        def.position = Meters(center);
        def.linearVelocity = Meters(obstacle.speed);
        def.angularVelocity = obstacle.rotSpeed * 0.017453292f;
        // The ends are taken from the centre, so the obstacle turns about its middle: a line from
        // x 300 to 500 becomes -100 to 100.
        AddEdge(world.CreateBody(&def), obstacle.line->start - center, obstacle.line->end - center);
    }
    b2BodyDef ballDef;
    ballDef.type = b2_dynamicBody;
    ballDef.bullet = true;
    ballDef.position = Meters({442, 797.5f});
    b2Body* ball = world.CreateBody(&ballDef);
    b2CircleShape circle;
    circle.m_radius = stad.BallRadius * Scale;
    b2FixtureDef ballFixture;
    ballFixture.shape = &circle;
    ballFixture.density = 1;
    ballFixture.friction = 0;
    ballFixture.restitution = 1;
    ball->CreateFixture(&ballFixture);
    const float speed = 1200 * Scale;
    // 0.6 and 0.8 form a unit direction, so the ball starts at 7.2 and 9.6 metres a second, 12 in
    // all, or 0.2 metres a step.
    ball->SetLinearVelocity(b2Vec2(speed * 0.6f, speed * 0.8f));
    for (auto _ : state) {
        world.Step(FrameTime, 8, 3);
        // Through a goal mouth: back to the centre, as at a kick-off.
        const b2Vec2 at = ball->GetPosition();
        if (at.y < 0 || at.y > stad.Height * Scale) ball->SetTransform(Meters({442, 797.5f}), 0);
        // Restitution gains energy at every bounce.
        b2Vec2 v = ball->GetLinearVelocity();
        // A velocity of (7.5, 10) has length 12.5 and is scaled by 0.96 back to (7.2, 9.6).
        v *= speed / v.Length();
        ball->SetLinearVelocity(v);
        benchmark::DoNotOptimize(ball->GetPosition());
    }
}
BENCHMARK(Box2DStep);

}  // namespace
}  // namespace qv

BENCHMARK_MAIN();
