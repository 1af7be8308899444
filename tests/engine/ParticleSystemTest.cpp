/*
 * Steps particle systems by hand through Simulate with fixed time steps and seeds, then reads the
 * live particles or the drawn vertices. Counts follow from rate, bursts, lifetime and elapsed
 * time, so the expected numbers can be worked out on paper. The last test goes through
 * Engine::Tick and Draw instead, to see world and canvas systems share one draw call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/CanvasRenderer.h"
#include "engine/world/World.h"

namespace qv {
namespace {

// The settings with two ends are drawn anew for a particle, which gives different seeds something
// to differ in.
ParticleSettings Spray() {
    ParticleSettings s;
    s.startLifetime = {0.5f, 1.5f};
    s.startSpeed = {1, 3};
    s.startSize = {0.1f, 0.3f};
    s.startRotation = {0, 360};
    s.ratePerSecond = 40;
    s.shape = EmitShape::Cone;
    s.gravity = {0, -2};
    return s;
}

class ParticleSystemTest : public testing::Test {
protected:
    ParticleSystemTest() {
        root.Add<World>();
        root.AddChild("camera").Add<Camera>();
    }

    // A burst at time 0 is expected to be out when this returns, before any call of Simulate; the
    // lifetime test counts on it.
    ParticleSystem& Make(ParticleSettings settings, std::uint64_t seed) {
        auto& system = root.AddChild("fx").Add<ParticleSystem>(std::move(settings));
        system.Seed(seed);
        return system;
    }

    // `root` is made from `engine`, so `engine` has to be declared first.
    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
};

TEST_F(ParticleSystemTest, ASeedRepeatsEveryParticle) {
    auto run = [&](std::uint64_t seed) {
        ParticleSystem& system = Make(Spray(), seed);
        // 40 frames are about 0.67 s, long enough for some 26 births at 40 a second, and past the
        // shortest lifetime of 0.5 s, so deaths are compared as well.
        for (int frame = 0; frame < 40; ++frame) system.Simulate(1.0f / 60);
        std::vector<float> values;
        for (const auto& p : system.Particles())
            values.insert(values.end(), {p.position.x, p.position.y, p.size, p.rotation, p.lifetime});
        // The values are copied out before this, since the particles belong to the system.
        // Destroying the node also lets the next run begin with a new system.
        system.GetNode().Destroy();
        return values;
    };
    const auto first = run(42);
    EXPECT_FALSE(first.empty());
    EXPECT_EQ(first, run(42));
    EXPECT_NE(first, run(43));
}

// Follows one clock through two bursts: 10 particles at 0 s and 5 at 0.25 s, with lives of 1 s and
// a duration of 0.5 s. IsPlaying tells whether the duration still runs, IsAlive whether there is
// anything left to show, so the two part ways after 0.5 s.
TEST_F(ParticleSystemTest, ParticlesLiveTheirLifetimeAndASystemEndsAfterItsDuration) {
    ParticleSettings s;
    s.looping = false;
    s.duration = 0.5f;
    s.ratePerSecond = 0;
    s.bursts = {{0, 10}, {0.25f, 5}};
    s.startLifetime = 1;
    ParticleSystem& system = Make(s, 1);
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_EQ(system.Particles().size(), 10u);
    // Three steps reach 0.3 s, past the second burst at 0.25 s, which falls between two steps and
    // must still come out.
    for (int i = 0; i < 3; ++i) system.Simulate(0.1f);
    EXPECT_EQ(system.Particles().size(), 15u);
    system.Simulate(0.3f);  // 0.6 s: the duration is over, nothing more is born
    EXPECT_FALSE(system.IsPlaying());
    EXPECT_TRUE(system.IsAlive());
    system.Simulate(0.35f);  // 0.95 s
    EXPECT_EQ(system.Particles().size(), 15u);
    system.Simulate(0.1f);  // the burst at 0 has lived its second, the later one not yet
    EXPECT_EQ(system.Particles().size(), 5u);
    // 1.35 s: the second burst is over whether its second is counted from 0.25 s or from the step
    // at 0.3 s.
    system.Simulate(0.3f);
    EXPECT_FALSE(system.IsAlive());

    // A restart begins the bursts again; a stop with clearing leaves nothing.
    system.Restart();
    EXPECT_EQ(system.Particles().size(), 10u);
    system.Stop(true);
    EXPECT_FALSE(system.IsAlive());
}

TEST_F(ParticleSystemTest, EmitsAtItsRateAndCapsItsCount) {
    ParticleSettings s;
    s.ratePerSecond = 30;
    s.startLifetime = 10;
    ParticleSystem& system = Make(s, 1);
    for (int frame = 0; frame < 60; ++frame) system.Simulate(1.0f / 60);
    // 60 frames make one second, so 30 births; the margin of one takes up rounding in the summed
    // frame times.
    EXPECT_NEAR(static_cast<int>(system.Particles().size()), 30, 1);
    // Changed on the running system. Two more seconds would bring the count to 90, and at 3 s no
    // particle has reached its 10 s, so a count of 40 can come from the cap alone.
    system.Settings().maxParticles = 40;
    for (int frame = 0; frame < 120; ++frame) system.Simulate(1.0f / 60);
    EXPECT_EQ(system.Particles().size(), 40u);

    // By distance: as many particles for a unit however fast it is crossed, none while standing still.
    s.ratePerSecond = 0;
    // Make took a copy of `s`, so the cap of 40 set on the first system does not reach the trails.
    s.ratePerUnit = 20;
    for (const int frames : {10, 40}) {
        ParticleSystem& trail = Make(s, 2);
        for (int frame = 0; frame < frames; ++frame) {
            // The steps add up to 2 units in both runs, hence 2 * 20 = 40 particles: 4 a frame
            // over 10 frames, or 1 a frame over 40.
            trail.GetNode().SetX(trail.GetNode().Position().x + 2.0f / frames);
            trail.Simulate(1.0f / 60);
        }
        for (int frame = 0; frame < 10; ++frame) trail.Simulate(1.0f / 60);
        EXPECT_NEAR(static_cast<int>(trail.Particles().size()), 40, 1) << frames << " frames";
        trail.GetNode().Destroy();
    }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindWhenTheSystemMovesAndLocalOnesFollow) {
    for (const SimulationSpace space : {SimulationSpace::World, SimulationSpace::Local}) {
        ParticleSettings s;
        s.space = space;
        s.startSpeed = 0;
        s.ratePerSecond = 0;
        s.bursts = {{0, 1}};
        s.startLifetime = 5;
        ParticleSystem& system = Make(s, 1);
        system.GetNode().SetPosition({3, 0});
        // Begins the burst again at x = 3, after the move, so the particle is born there and not
        // at the node's first place. The move to 5 that follows then separates the two spaces.
        system.Restart();
        system.GetNode().SetPosition({5, 0});
        DrawList list;
        system.Render(list, {FrameMatrix(system.GetNode()), Affine::Identity(), 1, 1});
        // Vertices 0 and 2 are opposite corners of the particle's quad, so their mean is its
        // middle, whatever its size or rotation.
        const float middle = (list.Vertices()[0].position.x + list.Vertices()[2].position.x) / 2;
        EXPECT_NEAR(middle, space == SimulationSpace::World ? 3 : 5, 1e-4f);
        system.GetNode().Destroy();
    }
}

// A cone turned to point down-left throws every particle within its angle of that way, from a line across it, and a
// palette gives each particle one of its own colours and no blend of them.
TEST_F(ParticleSystemTest, ATurnedConeThrowsAlongItsAxisInThePalettesColours) {
    ParticleSettings s = Spray();
    s.gravity = {0, 0};
    s.ratePerSecond = 0;
    s.bursts = {{0, 200}};
    s.axis = 225;
    s.angle = 20;
    s.radius = 2;
    s.palette = {Color::Hex(0xFF0000), Color::Hex(0x00FF00)};
    auto& system = Make(s, 11);
    system.Play();
    int red = 0;
    for (const auto& p : system.Particles()) {
        // atan2 answers from -180 to 180 degrees. Adding 360 and taking the remainder brings that
        // to 0 to 360, so the axis, which atan2 gives as -135, reads 225.
        const float degrees = std::atan2(p.velocity.y, p.velocity.x) * Rad2Deg + 360;
        EXPECT_NEAR(std::fmod(degrees, 360.0f), 225, 20.01f);
        // The line it starts from lies across the axis: along (1, -1), through the node.
        EXPECT_NEAR(p.position.x, -p.position.y, 1e-4f);
        EXPECT_LE(glm::length(p.position), 2.0f + 1e-4f);
        EXPECT_TRUE(p.color == s.palette[0] || p.color == s.palette[1]);
        red += p.color == s.palette[0];
    }
    // An even draw of 200 gives about 100 reds with a deviation near 7, so these bounds are wide
    // and only a lopsided choice falls outside them.
    EXPECT_GT(red, 60);
    EXPECT_LT(red, 140);
}

TEST_F(ParticleSystemTest, AllParticlesOfASystemDrawInOneCallAlsoInTheCanvas) {
    ParticleSettings s;
    s.ratePerSecond = 0;
    s.bursts = {{0, 300}};
    s.startLifetime = 5;
    s.shape = EmitShape::Circle;
    s.radius = 3;
    Make(s, 3);
    Node& canvas = engine.AddScene("menu").AddChild("sparkles");
    canvas.SetPosition({-200, 300});
    auto& sparkles = canvas.Add<ParticleSystem>(s);
    canvas.Add<CanvasRenderer>();
    engine.Tick(1.0f / 60);
    DrawList list;
    engine.Draw(list);
    EXPECT_EQ(list.DrawCalls(), 1);
    // Two systems of 300 particles with four vertices each, 2400 in all.
    EXPECT_EQ(list.Vertices().size(), 2 * 300 * 4u);
    // The canvas system's particles sit in screen pixels around its node.
    const Vec2 corner = list.Vertices()[300 * 4].position;
    // A corner lies about 0.71 of the size from its particle's middle, so the radius plus a whole
    // size is a loose bound.
    EXPECT_LT(glm::distance(corner, canvas.WorldPosition()), 3 + s.startSize.max);
    EXPECT_EQ(sparkles.Particles().size(), 300u);
}

}  // namespace
}  // namespace qv
