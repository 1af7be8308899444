/*
 * Moves a ball through an engine at 60 frames per second and watches its trail grow, fade, stop
 * emitting and restart. Time passes only through Tick, so each phase is a count of frames measured
 * against the trail's half second.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/World.h"

namespace qv {
namespace {

TEST(TrailRendererTest, ReachesBackAsFarAsTheBallWentInItsTimeAndFadesWhenStopped) {
    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
    root.Add<World>();
    root.AddChild("camera").Add<Camera>();
    Node& ball = root.AddChild("ball");
    auto& trail = ball.Add<TrailRenderer>();
    trail.SetTime(0.5f);
    constexpr float Speed = 6, Frame = 1.0f / 60;
    for (int frame = 0; frame < 120; ++frame) {
        ball.SetX(ball.Position().x + Speed * Frame);
        engine.Tick(Frame);
    }
    // Half a second at speed 6 is a length of 3, give or take one frame's step of 0.1. It spans 30
    // frames, whose ends make at most 31 points.
    EXPECT_NEAR(trail.Length(), Speed * 0.5f, Speed * Frame * 1.01f);
    EXPECT_LE(trail.PointCount(), 31u);

    // A still ball keeps no more points than it needs.
    for (int frame = 0; frame < 60; ++frame) engine.Tick(Frame);
    EXPECT_LE(trail.PointCount(), 1u);
    EXPECT_NEAR(trail.Length(), 0, 1e-5f);

    for (int frame = 0; frame < 10; ++frame) {
        ball.SetX(ball.Position().x + Speed * Frame);
        engine.Tick(Frame);
    }
    DrawList list;
    engine.Draw(list);
    EXPECT_EQ(list.DrawCalls(), 1);
    trail.SetEmitting(false);
    // 31 frames outlast the half second.
    for (int frame = 0; frame < 31; ++frame) engine.Tick(Frame);
    EXPECT_EQ(trail.PointCount(), 0u);

    // A jump with a clear leaves no band across the field.
    trail.SetEmitting(true);
    ball.SetX(-20);
    trail.Clear();
    engine.Tick(Frame);
    EXPECT_NEAR(trail.Length(), 0, 1e-5f);
}

}  // namespace
}  // namespace qv
