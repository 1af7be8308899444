/*
 * Builds small scenes of colliders and bodies, advances them with Engine::Tick and checks where
 * bodies end up, which collider a point hits, and which clicks arrive. Expected places are worked
 * out from the shapes: a ball rests one radius from the face it touches. Point casts are also
 * asked between ticks, straight after a node or collider has changed.
 */
#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WorldClicks.h"
#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/World.h"

namespace qv {
namespace {

class PhysicsWorldTest : public testing::Test {
protected:
    PhysicsWorldTest() {
        root.Add<World>();
        // 10 units up and 10 down on a screen 1920 pixels high is 96 pixels a unit, the scale the
        // click test uses.
        root.AddChild("camera").Add<Camera>().SetOrthographicSize(10);
    }

    // `at` is measured from the parent, so boxes under a moved node move with it.
    Node& Box(Node& parent, std::string name, Vec2 at, Vec2 size) {
        Node& node = parent.AddChild(std::move(name));
        node.SetPosition(at);
        node.Add<BoxCollider>(size);
        return node;
    }

    // Runs whole ticks until `seconds` is reached, so a short time is rounded up: Run(0.02f) makes
    // two ticks.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) engine.Tick(1.0f / 60);
    }

    // The order matters: `root` comes from `engine` and `physics` from `root`. The constructor
    // body runs after all three, so PhysicsWorld is on the node before World and the camera are
    // added.
    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
    PhysicsWorld& physics = root.Add<PhysicsWorld>(Vec2{0, -10});
};

TEST_F(PhysicsWorldTest, ABallFallsIntoTheNetAndComesToRestInside) {
    // A net: a floor and two posts, as children of one moved node, so the shapes take its place.
    Node& net = root.AddChild("net");
    net.SetPosition({2, -6});
    Box(net, "back", {0, 0}, {4, 0.2f});
    Box(net, "left", {-2, 1}, {0.2f, 2});
    Box(net, "right", {2, 1}, {0.2f, 2});
    Node& ball = root.AddChild("ball");
    ball.SetPosition({1.5f, 3});
    auto& body = ball.Add<Rigidbody>();
    ball.Add<CircleCollider>(0.4f);
    // The fall of 8.5 units takes about 1.3 s, in which the ball drifts from x = 1.5 to about 1.9,
    // well between the posts.
    body.SetVelocity({0.3f, 0});
    Run(3);
    // The posts stand at x = 0 and 4 once the net's place is added, and are 0.2 wide, so their
    // inner faces are at 0.1 and 3.9.
    EXPECT_GT(ball.Position().x, 0.1f);
    EXPECT_LT(ball.Position().x, 3.9f);
    // The floor's top is half its height above -6, at -5.9; the ball's middle rests a radius
    // higher, at -5.5.
    EXPECT_NEAR(ball.Position().y, -6 + 0.1f + 0.4f, 0.05f);
    EXPECT_NEAR(body.Velocity().y, 0, 0.05f);  // it may roll, but it lies on the net

    // Code that moves the node moves the body: the ball is taken out and falls again.
    ball.SetPosition({2, 2});
    body.Stop();
    // From rest the ball falls only about 0.05 units in 0.1 s (10 * 0.1 * 0.1 / 2). A result under
    // 1 would mean it had kept an old speed or place.
    Run(0.1f);
    EXPECT_LT(ball.Position().y, 2);
    EXPECT_GT(ball.Position().y, 1);
}

TEST_F(PhysicsWorldTest, ABallShotInZeroGravityStopsAtTheBackOfTheNet) {
    physics.SetGravity({0, 0});
    Box(root, "back", {0, 5}, {3, 0.2f});
    Node& ball = root.AddChild("ball");
    auto& body = ball.Add<Rigidbody>();
    ball.Add<CircleCollider>(0.5f).SetBounce(0, 0);
    body.SetVelocity({0, 8});
    // At speed 8 the ball meets the wall after about 0.55 s, so nearly a second is left in which a
    // bounce would carry it away from the wall.
    Run(1.5f);
    EXPECT_NEAR(ball.Position().y, 5 - 0.1f - 0.5f, 0.05f);
    EXPECT_NEAR(ball.Position().x, 0, 1e-3f);
}

// The boxes overlap on purpose, so that sorting order decides first and the place in the tree only
// between equal orders.
TEST_F(PhysicsWorldTest, APointCastFindsTheTopmostCollider) {
    Node& field = Box(root, "field", {0, 0}, {10, 10});
    field.Add<SpriteRenderer>().SetSortingOrder(0);
    Node& button = Box(root, "button", {1, 1}, {2, 2});
    button.Add<SpriteRenderer>().SetSortingOrder(3);
    Node& cover = Box(root, "cover", {2, 2}, {1, 1});  // later in the tree, but lower in sorting order
    cover.Add<SpriteRenderer>().SetSortingOrder(2);
    Node& glass = Box(root, "glass", {-3, -3}, {1, 1});  // later in the tree than the field at the same order
    glass.Add<SpriteRenderer>();
    // Triggers are found by point casts like solid colliders.
    glass.Get<BoxCollider>()->SetTrigger(true);

    // The point is inside the field (-5 to 5), the button (0 to 2) and the cover (1.5 to 2.5); the
    // button wins with order 3.
    EXPECT_EQ(&physics.PointCast({1.9f, 1.9f})->GetNode(), &button);
    EXPECT_EQ(physics.PointCastAll({1.9f, 1.9f}).size(), 3u);
    EXPECT_EQ(&physics.PointCast({2.4f, 2.4f})->GetNode(), &cover);
    EXPECT_EQ(&physics.PointCast({-3, -3})->GetNode(), &glass);
    EXPECT_EQ(&physics.PointCast({-4.5f, 4.5f})->GetNode(), &field);
    EXPECT_EQ(physics.PointCast({6, 0}), nullptr);

    // Colliders follow their nodes, their sizes and their active flags.
    button.SetPosition({-1, -1});
    EXPECT_EQ(&physics.PointCast({-1.5f, -1.5f})->GetNode(), &button);
    // Shrunk around its middle at -1, the button covers -1.25 to -0.75 and no longer reaches -1.5.
    button.Get<BoxCollider>()->SetSize({0.5f, 0.5f});
    EXPECT_EQ(&physics.PointCast({-1.5f, -1.5f})->GetNode(), &field);
    field.SetActive(false);
    EXPECT_EQ(physics.PointCast({-4.5f, 4.5f}), nullptr);
    field.SetActive(true);
    EXPECT_EQ(&physics.PointCast({-4.5f, 4.5f})->GetNode(), &field);
    glass.Destroy();
    // The cast is asked after a frame has run, which gives the destroyed node time to go.
    Run(0.02f);
    EXPECT_EQ(&physics.PointCast({-3, -3})->GetNode(), &field);
}

TEST_F(PhysicsWorldTest, BodiesAndCollidersGoInAnyOrder) {
    Node& ball = root.AddChild("ball");
    ball.Add<Rigidbody>();
    ball.Add<CircleCollider>(0.5f);
    // The shell has no body of its own and hangs on the ball's. In 0.1 s it sinks by about 0.05
    // units, less than its half height of 0.25, so the point (1, 0) still hits it.
    Box(ball, "shell", {1, 0}, {0.5f, 0.5f});
    Run(0.1f);
    EXPECT_EQ(&physics.PointCast({1, 0})->GetNode(), ball.Find("shell"));
    // Without its body the shell stands still where it is.
    ball.Get<Rigidbody>()->Destroy();
    Run(0.1f);
    EXPECT_EQ(&physics.PointCast({1, 0})->GetNode(), ball.Find("shell"));
    ball.Get<CircleCollider>()->Destroy();
    Run(0.1f);
    EXPECT_EQ(physics.PointCast({0, 0}), nullptr);
    Node& other = root.AddChild("other");
    other.Add<Rigidbody>();
    other.Add<BoxCollider>();
    Run(0.1f);
    // Takes the physics world, a body and its colliders down together. The ticks after it must run
    // without them, and `root` and `physics` are not to be used from here on.
    root.Destroy();
    Run(0.1f);
}

struct Counter : Component, ColliderClickHandler {
    int clicks = 0;
    void OnColliderClick() override { ++clicks; }
};

TEST_F(PhysicsWorldTest, APressAndReleaseOnAColliderClicksIt) {
    root.Add<WorldClicks>();
    Node& button = Box(root, "button", {2, 0}, {2, 2});
    button.Get<BoxCollider>()->SetTrigger(true);
    auto& counter = button.Add<Counter>();
    // The press and the release go through separate ticks, as a finger's would.
    auto tap = [&](Vec2 screen) {
        engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = screen});
        engine.Tick(1.0f / 60);
        engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = screen});
        engine.Tick(1.0f / 60);
    };
    // 96 pixels a unit around the screen's middle.
    tap({540 + 2 * 96, 960});
    EXPECT_EQ(counter.clicks, 1);
    // The middle of the screen is (0, 0) in the world, and the button covers x from 1 to 3, so
    // this tap misses it.
    tap({540, 960});
    EXPECT_EQ(counter.clicks, 1);
}

}  // namespace
}  // namespace qv
