/*
 * Checks the camera's mapping between world and screen, its placing of canvas nodes, the choice of
 * the current camera, and its shake. Each test builds an engine with a World node and puts cameras
 * below it. Conversions are checked against points that can be worked out by hand, then by going
 * there and back. The shake tests run on engine ticks, with a seed where the trembling has to
 * repeat.
 */
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"

namespace qv {
namespace {

// The viewport is given in fractions of the screen, the rotation in degrees. The size is half the
// viewport's height in world units: the distance from its middle to its top edge.
struct CameraCase {
    Vec2 screen;
    Rect viewport;
    float rotation;
    Vec2 position;
    float size;
};

TEST(CameraTest, ConvertsBothWaysAtEveryScreenShapeAndTurn) {
    const CameraCase cases[] = {
        {{1080, 1920}, {0, 0, 1, 1}, 0, {0, 0}, 9.75f},
        {{1080, 2340}, {0, 0.05f, 1, 0.9f}, 30, {1.5f, -2}, 10.5f},
        {{1080, 1440}, {0.25f, 0, 0.5f, 1}, -90, {-3, 4}, 5},
        {{1080, 1920}, {0, 0, 1, 1}, 1, {0, 0.5f}, 9},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.screen.y << " high, turned " << c.rotation);
        // A fresh engine for each case, since the screen size is fixed when it is built.
        Engine engine({.screen = c.screen});
        Node& root = engine.AddScene("game").AddChild("world");
        root.Add<World>();
        Node& eye = root.AddChild("camera");
        eye.SetPosition(c.position).SetRotation(c.rotation);
        Camera& camera = eye.Add<Camera>();
        camera.SetViewport(c.viewport);
        camera.SetOrthographicSize(c.size);

        const Rect pixels = camera.ViewportPixels();
        // The camera's position is the viewport's middle; its size reaches the viewport's top edge, turned with it.
        const Vec2 middle = camera.WorldToScreen(c.position);
        EXPECT_NEAR(middle.x, pixels.Center().x, 1e-3f);
        EXPECT_NEAR(middle.y, pixels.Center().y, 1e-3f);
        // Up is 90 degrees plus the camera's turn. A camera turned by -90 has its top edge along
        // the world's x axis, so from (-3, 4) with size 5 the point is (2, 4).
        const Vec2 up = camera.WorldToScreen(c.position + DirectionOf(90 + c.rotation) * c.size);
        EXPECT_NEAR(up.x, pixels.Center().x, 1e-2f);
        EXPECT_NEAR(up.y, pixels.Max().y, 1e-2f);
        EXPECT_NEAR(camera.Aspect(), pixels.width / pixels.height, 1e-6f);

        // Some of these points lie outside the view, so the conversion must not clamp to it.
        for (const Vec2 point : {Vec2(0, 0), Vec2(3.25f, -7), Vec2(-12, 20), Vec2(0.001f, 0.002f)}) {
            const Vec2 back = camera.ScreenToWorld(camera.WorldToScreen(point));
            EXPECT_NEAR(back.x, point.x, 1e-3f);
            EXPECT_NEAR(back.y, point.y, 1e-3f);
        }
        // The same trip from the screen's side. With a viewport that starts a quarter of the way
        // in, the corner (0, 0) is outside it and still has to come back unchanged.
        for (const Vec2 screen : {Vec2(0, 0), Vec2(540, 960), c.screen}) {
            const Vec2 back = camera.WorldToScreen(camera.ScreenToWorld(screen));
            EXPECT_NEAR(back.x, screen.x, 1e-2f);
            EXPECT_NEAR(back.y, screen.y, 1e-2f);
        }
    }
}

TEST(CameraTest, AWorldBelowAMovedParentStillConvertsInWorldUnits) {
    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
    root.Add<World>();
    root.SetPosition({500, 500}).SetScale(3);  // the canvas transform of the world's root plays no part
    Node& rig = root.AddChild("rig");
    // The rig's (10, 0) and the camera's (0, 2) add up to (10, 2), which therefore shows
    // mid-screen. Counting the root's move and scale would put the camera at (530, 506) instead.
    rig.SetPosition({10, 0});
    Camera& camera = rig.AddChild("camera").SetPosition({0, 2}).Add<Camera>();
    camera.SetOrthographicSize(10);
    const Vec2 middle = camera.WorldToScreen({10, 2});
    EXPECT_NEAR(middle.x, 540, 1e-3f);
    EXPECT_NEAR(middle.y, 960, 1e-3f);
    // The 1920 pixels of height show 2 * 10 units, so a unit takes 96 pixels.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 96);
}

// A world drawn by the canvas: its node, below a moved parent and with anchors of its own, shows its points where the
// camera has them, turned, zoomed and shaken.
TEST(CameraTest, PlacesACanvasNodeSoThatItsPointsAreWorldPoints) {
    // The size sets the zoom: on 2340 pixels of height, 1170 shows a unit as one pixel, and 700
    // shows it as about 1.67.
    const struct {
        float rotation, size;
        Vec2 position;
        bool shaken;
    } cases[] = {{0, 960, {540, 960}, false}, {30, 700, {100, -50}, true}, {-90, 1170, {540, 960}, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "turned " << c.rotation);
        Engine engine({.screen = {1080, 2340}});
        Node& scene = engine.AddScene("game");
        Node& view = scene.AddChild("view");
        view.Add<World>();
        Node& eye = view.AddChild("camera");
        eye.SetPosition(c.position).SetRotation(c.rotation);
        Camera& camera = eye.Add<Camera>();
        camera.SetOrthographicSize(c.size);
        Node& page = scene.AddChild("page");
        // This offset and the corner anchors are what the placing has to cancel out; otherwise the
        // field would be shifted by them.
        page.SetAnchors({0, 0}).SetPivot({0, 0}).SetPosition({30, -40});
        Node& field = page.AddChild("field");
        field.SetAnchors({0.5f, 0.5f}).SetSize({200, 100});
        if (c.shaken) {
            // Raises the shake to a scale that shows in a world hundreds of units across.
            camera.SetShakeInfluence({40, 40}, 3);
            camera.Shake(1, 8, 0.1f, 0.4f);
            // Eight frames are about 0.13 s, well before the shake ends at 0.5 s.
            for (int frame = 0; frame < 8; ++frame) engine.Tick(1.0f / 60);
            // A zero offset would leave the shaken cases testing nothing beyond the still one.
            ASSERT_NE(camera.ShakeOffset(), Vec2(0, 0));
        }
        // The second round starts from a node already placed, so the placing must give the same
        // result again and not add to the last one.
        for (int twice = 0; twice < 2; ++twice) {
            camera.PlaceOnCanvas(field);
            for (const Vec2 point : {Vec2(0, 0), Vec2(540, 960), Vec2(-300, 2000), Vec2(1080, 0)}) {
                const Vec2 drawn = field.ToScreen(point), seen = camera.WorldToScreen(point);
                EXPECT_NEAR(drawn.x, seen.x, 1e-2f);
                EXPECT_NEAR(drawn.y, seen.y, 1e-2f);
            }
        }
    }
}

TEST(CameraTest, TheFirstCameraIsMainUntilItGoesOrAnotherIsMadeMain) {
    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
    root.Add<World>();
    Camera& first = root.AddChild("first").Add<Camera>();
    Camera& second = root.AddChild("second").Add<Camera>();
    // The first camera fills two separate roles: the main one of all, and the one its World draws
    // with. `MakeMain` and `SetCamera` set them one by one.
    EXPECT_EQ(Camera::Main(), &first);
    EXPECT_EQ(root.Get<World>()->GetCamera(), &first);
    second.MakeMain();
    EXPECT_EQ(Camera::Main(), &second);
    root.Get<World>()->SetCamera(&second);
    EXPECT_EQ(root.Get<World>()->GetCamera(), &second);
    second.GetNode().Destroy();
    // The tick lets the destruction take effect before the roles are read again.
    engine.Tick(0.01f);
    // The roles recover differently: no other camera becomes main by itself, while the World falls
    // back to the camera it still has.
    EXPECT_EQ(Camera::Main(), nullptr);
    EXPECT_EQ(root.Get<World>()->GetCamera(), &first);
}

TEST(CameraTest, AShakeTremblesWithinItsMagnitudeAndEndsLevel) {
    // Runs one whole shake in an engine of its own and returns the offset of every frame, so that
    // runs can be compared.
    auto run = [](std::uint64_t seed) {
        Engine engine;
        Node& root = engine.AddScene("game").AddChild("world");
        root.Add<World>();
        Camera& camera = root.AddChild("camera").Add<Camera>();
        camera.SeedShake(seed);
        camera.Shake(1, 8, 0.1f, 0.4f);
        std::vector<Vec2> offsets;
        float largest = 0;
        // 30 frames of 1/60 s cover the shake's 0.1 s and 0.4 s exactly, so it has ended by the
        // last one.
        for (int frame = 0; frame < 30; ++frame) {
            engine.Tick(1.0f / 60);
            offsets.push_back(camera.ShakeOffset());
            largest = std::max(largest, glm::length(camera.ShakeOffset()));
            // Holds for a shake of magnitude 1 with the influence left at its default; the bound
            // is per axis, and the added 1e-6 allows for float rounding.
            EXPECT_LE(std::abs(camera.ShakeOffset().x), 0.15f + 1e-6f);
            EXPECT_LE(std::abs(camera.ShakeRotation()), 1 + 1e-6f);
        }
        // Guards against a shake that never moves, which would meet the bounds above as well.
        EXPECT_GT(largest, 0.01f);
        EXPECT_FALSE(camera.IsShaking());
        EXPECT_EQ(camera.ShakeOffset(), Vec2(0, 0));
        EXPECT_EQ(camera.ShakeRotation(), 0);
        // With the shake over, the origin is back at the middle of the screen, so no offset is
        // left behind in the mapping.
        EXPECT_NEAR(camera.WorldToScreen({0, 0}).x, 540, 1e-3f);
        return offsets;
    };
    // Exact equality over all 30 offsets: the seed alone decides the trembling, and nothing
    // carries over from one engine to the next.
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

}  // namespace
}  // namespace qv
