/*
 * Checks how a world of sprites, lines, trails, particles and text is ordered, placed by its
 * camera, clipped and finally shown. The WorldTest fixture puts a World and a Camera below one
 * scene node, and its tests read the draw order or the DrawList without opening a window. The last
 * test builds a full scene, steps it through half a second, presents it in a real window and
 * compares the colours in a screenshot. Expected values follow from the camera: its orthographic
 * size is half the visible height in world units, on a logical screen of 1080x1920.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/effects/ParticleSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TrailRenderer.h"
#include "engine/world/World.h"
#include "engine/world/WorldText.h"
#include "engine/world/WorldTweens.h"
#include "tests/common/TempDir.h"
#include "tests/engine/TestFonts.h"

namespace qv {
namespace {

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        root.Add<World>();
        // Twenty units fill the height of 1920, which makes 1920 / 20 = 96 pixels a unit.
        camera.SetOrthographicSize(10);
    }

    // The position is relative to the parent. The sprite is returned so that a test can go on to
    // size, colour or disable it.
    SpriteRenderer& SpriteAt(Node& parent, std::string name, int order, Vec2 at = {0, 0}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetPosition(at);
        auto& sprite = node.Add<SpriteRenderer>();
        sprite.SetSortingOrder(order);
        return sprite;
    }

    // Asks the World for its order afresh at every call, so changes made between two calls show
    // up.
    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& item : root.Get<World>()->DrawOrder()) names.push_back(item.renderer->GetNode().Name());
        return names;
    }

    Engine engine;
    // Built from engine, and camera from root, so these three members have to stay in this order.
    Node& root = engine.AddScene("game").AddChild("world");
    Camera& camera = root.AddChild("camera").Add<Camera>();
};

TEST_F(WorldTest, DrawsBySortingOrderAndKeepsTheTreeOrderBetweenEquals) {
    SpriteAt(root, "net", 5);
    Node& field = root.AddChild("field");
    SpriteAt(field, "grass", -1);
    SpriteAt(field, "ball", 2);
    SpriteAt(root, "line", 2);
    // An inactive node and a disabled renderer are both left out of the order.
    SpriteAt(root, "hidden", 0).GetNode().SetActive(false);
    SpriteAt(root, "off", 0).SetEnabled(false);
    // "ball" and "line" share order 2; "ball" goes first because its parent "field" was added to
    // the tree before "line".
    EXPECT_EQ(Order(), (std::vector<std::string>{"grass", "ball", "line", "net"}));

    // Later changes of order take effect at the next drawing.
    root.Find("net")->Get<SpriteRenderer>()->SetSortingOrder(-5);
    EXPECT_EQ(Order(), (std::vector<std::string>{"net", "grass", "ball", "line"}));
}

TEST_F(WorldTest, PlacesSpritesThroughTheCameraAtTheirSize) {
    auto& sprite = SpriteAt(root, "goal", 0, {1, 2});
    sprite.SetSize(Vec2{4, 2});
    sprite.SetColor(Color::Hex(0xff0000));
    DrawList list;
    engine.Draw(list);
    ASSERT_EQ(list.Vertices().size(), 4u);
    Vec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    for (const Vertex& v : list.Vertices()) min = glm::min(min, v.position), max = glm::max(max, v.position);
    // 96 pixels a unit around the screen's middle.
    EXPECT_NEAR(min.x, 540 + (1 - 2) * 96, 1e-2f);
    // Centre 1 and half width 2 span -1 to 3 units, which is 444 to 828 pixels.
    EXPECT_NEAR(max.x, 540 + (1 + 2) * 96, 1e-2f);
    // Centre 2 and half height 1 span 1 to 3 units, which is 1056 to 1248 pixels, with y pointing
    // up.
    EXPECT_NEAR(min.y, 960 + (2 - 1) * 96, 1e-2f);
    EXPECT_NEAR(max.y, 960 + (2 + 1) * 96, 1e-2f);
}

TEST_F(WorldTest, MaskedRenderersAreClippedToTheMaskAboveThem) {
    Node& window = root.AddChild("window");
    window.SetPosition({2, 0});
    window.Add<SpriteMask>(Vec2{2, 4});
    auto& inside = SpriteAt(window, "inside", 0);
    inside.SetSize(Vec2{10, 10});
    inside.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
    // Lies under the same mask but keeps the default interaction, so it is drawn unclipped and
    // needs a command of its own.
    auto& free = SpriteAt(window, "free", 1);
    free.SetSize(Vec2{10, 10});
    free.SetColor(Color::Hex(0x00ff00));
    DrawList list;
    engine.Draw(list);
    ASSERT_EQ(list.Commands().size(), 2u);
    ASSERT_TRUE(list.Commands()[0].clip);
    // The mask is centred 2 units right of the middle, at x = 540 + 192 = 732, and is 192x384
    // pixels. The clip therefore runs from 636 to 828 across and from 768 to 1152 upwards, far
    // less than the 10x10 sprite.
    EXPECT_EQ(*list.Commands()[0].clip, Rect::Around({540 + 2 * 96, 960}, {2 * 96, 4 * 96}));
    EXPECT_FALSE(list.Commands()[1].clip);
}

TEST_F(WorldTest, AViewportClipsAndFillsItsBackground) {
    // Fractions of the screen: a start at 0.1 * 1920 = 192 and a height of 0.8 * 1920 = 1536.
    camera.SetViewport({0, 0.1f, 1, 0.8f});
    camera.SetBackground(Color::Hex(0xb9d9ff));
    LineRenderer& line = root.AddChild("ghost").Add<LineRenderer>();
    line.SetPositions({{-1, 0}, {1, 0}});
    line.SetWidth(0.4f);
    DrawList list;
    engine.Draw(list);
    ASSERT_FALSE(list.Empty());
    for (const DrawCommand& command : list.Commands()) {
        ASSERT_TRUE(command.clip);
        EXPECT_EQ(*command.clip, Rect(0, 192, 1080, 1536));
    }
    // The line is 0.4 units wide at the viewport's scale.
    float low = 1e9f, high = -1e9f;
    // The first four vertices are the background's quad, which would hide the line's own extent.
    // The line is horizontal, so its extent in y is its width.
    for (std::size_t i = 4; i < list.Vertices().size(); ++i)
        low = std::min(low, list.Vertices()[i].position.y), high = std::max(high, list.Vertices()[i].position.y);
    EXPECT_NEAR(high - low, 0.4f * 1536 / 20, 1e-2f);
}

TEST_F(WorldTest, AWorldMoveSpeaksWorldUnitsAtAnyDepth) {
    Node& rig = root.AddChild("rig");
    rig.SetPosition({3, 1}).SetRotation(90).SetScale(2);
    Node& ball = rig.AddChild("ball");
    ball.SetPosition({1, 0});
    // Turned by 90 degrees and doubled, the local (1, 0) becomes (0, 2); adding the rig's (3, 1)
    // gives (3, 3).
    EXPECT_NEAR(FramePosition(ball).y, 3, 1e-5f);
    MoveInWorld(ball, {-4, -2}, Seconds(0.5f));
    ball.SetPosition({0, 0});  // it starts from where the node is when it begins to move
    engine.Tick(0.05f);
    engine.Tick(0.05f);
    // Together with the two short ticks this makes 2 * 0.05 + 4 * 0.1 = 0.5 s, the full length of
    // the move.
    for (int frame = 0; frame < 4; ++frame) engine.Tick(0.1f);
    EXPECT_NEAR(FramePosition(ball).x, -4, 1e-4f);
    EXPECT_NEAR(FramePosition(ball).y, -2, 1e-4f);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

using Rgb = std::array<int, 3>;

// Adds a plain coloured rectangle, measured in world units and centred on its node.
SpriteRenderer& Block(Node& parent, std::string name, Vec2 at, Vec2 size, Color color, int order) {
    Node& node = parent.AddChild(std::move(name));
    node.SetPosition(at);
    auto& sprite = node.Add<SpriteRenderer>();
    sprite.SetSize(size);
    sprite.SetColor(color);
    sprite.SetSortingOrder(order);
    return sprite;
}

// The colour of the shot at a point of the logical screen, at half size.
Rgb At(const Image& shot, Vec2 logical) {
    // Two logical units share one window pixel, and image rows count from the top while logical y
    // counts upwards. The point has to lie on the screen, since the row and column are used as
    // they come.
    const int x = int(logical.x / 2), y = shot.height - 1 - int(logical.y / 2);
    const std::uint8_t* pixel = shot.Row(y) + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

TEST(WorldScreenTest, AWorldOfSpritesLineTrailParticlesAndTextShowsThroughTheCamera) {
    UseTestFonts();
    std::string error;
    auto window = Window::Open({.size = Vec2(540, 960)}, &error);
    ASSERT_TRUE(window) << error;
    Engine engine;
    Node& root = engine.AddScene("match").AddChild("world");
    root.Add<World>();
    Camera& camera = root.AddChild("camera").Add<Camera>();
    camera.SetOrthographicSize(9.6f);  // 100 pixels a unit
    camera.SetBackground(Color::Hex(0x101830));

    Block(root, "field", {0, 0}, {8.84f, 15.95f}, Color::Hex(0x2a6a3a), 0);
    Block(root, "goal", {0, 7.6f}, {3.5f, 0.8f}, Color::Hex(0xd03030), 1);
    // Drawn first in the tree, but above the field by its order.
    Block(root, "obstacle", {-2.5f, 3}, {2, 0.3f}, Color::Hex(0xe0e0e0), 2).GetNode().SetRotation(30);

    auto& bar = root.AddChild("bar").Add<LineRenderer>();
    bar.SetPositions({{-3, -5}, {1, -4}});
    // The ends differ in height, so the check at (-1, -4.5) uses the midpoint of the slanted line.
    bar.SetWidth(0.4f);
    bar.SetCapVertices(10);
    bar.SetColor(Color::Hex(0xfeba02));
    bar.SetSortingOrder(7);

    Node& ball = root.AddChild("ball");
    ball.SetPosition({2, -4});
    auto& look = ball.Add<SpriteRenderer>();
    look.SetSize(Vec2{0.8f, 0.8f});
    look.SetColor(Color::Hex(0x40a0ff));
    look.SetSortingOrder(5);
    auto& trail = ball.Add<TrailRenderer>();
    trail.SetTime(0.5f);
    trail.SetWidths(0.6f, 0);
    trail.SetColors(Color::Hex(0x80c0ff), Color::Hex(0x80c0ff, 0));
    // One below the ball's 5, so the ball's own colour shows where the two overlap.
    trail.SetSortingOrder(4);

    ParticleSettings sparks;
    sparks.ratePerSecond = 0;
    // With the steady rate at 0, all particles come from this burst of 60 at time 0. They live for
    // 2 s and the scene runs for 0.5 s, so all 60 still exist when they are counted.
    sparks.bursts = {{0, 60}};
    sparks.startLifetime = 2;
    sparks.startSpeed = {1, 3};
    sparks.startSize = {0.15f, 0.3f};
    sparks.startColor = Color::Hex(0xffa020);
    sparks.startColor2 = Color::Hex(0xffe060);
    sparks.blend = Blend::Additive;
    Node& burst = root.AddChild("sparks");
    burst.SetPosition({2, 4});
    auto& particles = burst.Add<ParticleSystem>(sparks);
    particles.SetSortingOrder(6);
    // A fixed seed, set before the restart, makes the sparks fly the same way in every run.
    particles.Seed(5);
    particles.Restart();

    auto& clock = root.AddChild("clock").SetPosition({0, -7}).Add<WorldText>();
    clock.SetStyle({.weight = FontWeight::Black, .size = 1.2f, .color = Color::White});
    clock.SetText("60");
    clock.SetSortingOrder(8);

    // The ball runs up the field for half a second, leaving its trail.
    for (int frame = 0; frame < 30; ++frame) {
        // Thirty steps of 0.12 carry the ball 3.6 units, from y = -4 to -0.4. They take 0.5 s, as
        // long as the trail lasts.
        ball.SetPosition(ball.Position() + Vec2{0, 0.12f});
        engine.Tick(1.0f / 60);
    }

    DrawList list;
    engine.Draw(list);
    window->Present(list, Color::Black);
    TempDir dir;
    // If this variable is set, the picture is written to that directory and outlives the test;
    // otherwise it goes into the temporary one.
    const char* keep = std::getenv("QUORVEX_SHOT_DIR");
    const auto path = (keep ? std::filesystem::path(keep) : dir.Path()) / "world-scene.png";
    ASSERT_TRUE(window->Screenshot(path));
    const auto shot = ReadImage(path);
    ASSERT_TRUE(shot);

    auto expect = [&](Vec2 world, Rgb rgb, const char* what) {
        // Goes from world units through the camera to the logical screen, and At() takes it from
        // there to a pixel.
        const Rgb seen = At(*shot, camera.WorldToScreen(world));
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(seen[i], rgb[i], 3) << what << ", channel " << i;
    };
    expect({-3.5f, 0}, {0x2a, 0x6a, 0x3a}, "field");
    expect({0, 7.6f}, {0xd0, 0x30, 0x30}, "goal");
    expect({-2.5f, 3}, {0xe0, 0xe0, 0xe0}, "obstacle over the field");
    expect({-1, -4.5f}, {0xfe, 0xba, 0x02}, "bar");
    expect(ball.Position(), {0x40, 0xa0, 0xff}, "ball");
    // The field ends at 8.84 / 2 = 4.42 and the screen at 540 / 100 = 5.4, so 4.7 lies between
    // them.
    expect({4.7f, 0}, {0x10, 0x18, 0x30}, "background beside the field");
    // The trail lies behind the ball, the particles around their source, the clock's glyphs at its place.
    const Rgb behind = At(*shot, camera.WorldToScreen(ball.Position() - Vec2{0, 1}));
    // One unit back is clear of the ball, whose half height is 0.4. The bare field there would
    // have blue 0x3a and red 0x2a, so higher values of both show the trail's light blue over it.
    EXPECT_GT(behind[2], 0x50);
    EXPECT_GT(behind[0], 0x2a + 10);
    EXPECT_EQ(particles.Particles().size(), 60u);
    // The clock's text is centred on its node: its glyphs reach as far left of it as right.
    float left = 1e9f, right = -1e9f;
    // The clock's size of 1.2 units at 100 pixels a unit is 120 pixels, so this layout has the
    // proportions of the one on screen.
    for (const GlyphQuad& glyph : LayoutText("60", {.weight = FontWeight::Black, .size = 120}, {0, 0}).quads)
        left = std::min(left, glyph.rect.x), right = std::max(right, glyph.rect.x + glyph.rect.width);
    expect({0, -7}, {255, 255, 255}, "between the clock's digits");  // the 6's right stroke or the 0's left one
    EXPECT_NEAR(left, -right, 2);
    // Background, field, goal, obstacle, trail, ball, sparks, bar and clock make nine things to
    // draw, so the bound holds when some of them share a call.
    EXPECT_LE(window->LastDrawCalls(), 8);
}

}  // namespace
}  // namespace qv
