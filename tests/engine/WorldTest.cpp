#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/scene/Engine.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/World.h"
#include "engine/world/WorldTweens.h"

namespace qv {
namespace {

class WorldTest : public testing::Test {
protected:
    WorldTest() {
        root.Add<World>();
        camera.SetOrthographicSize(10);
    }

    SpriteRenderer& SpriteAt(Node& parent, std::string name, int order, Vec2 at = {0, 0}) {
        Node& node = parent.AddChild(std::move(name));
        node.SetPosition(at);
        auto& sprite = node.Add<SpriteRenderer>();
        sprite.SetSortingOrder(order);
        return sprite;
    }

    std::vector<std::string> Order() const {
        std::vector<std::string> names;
        for (const auto& item : root.Get<World>()->DrawOrder()) names.push_back(item.renderer->GetNode().Name());
        return names;
    }

    Engine engine;
    Node& root = engine.AddScene("game").AddChild("world");
    Camera& camera = root.AddChild("camera").Add<Camera>();
};

TEST_F(WorldTest, DrawsBySortingOrderAndKeepsTheTreeOrderBetweenEquals) {
    SpriteAt(root, "net", 5);
    Node& field = root.AddChild("field");
    SpriteAt(field, "grass", -1);
    SpriteAt(field, "ball", 2);
    SpriteAt(root, "line", 2);
    SpriteAt(root, "hidden", 0).GetNode().SetActive(false);
    SpriteAt(root, "off", 0).SetEnabled(false);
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
    EXPECT_NEAR(max.x, 540 + (1 + 2) * 96, 1e-2f);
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
    auto& free = SpriteAt(window, "free", 1);
    free.SetSize(Vec2{10, 10});
    free.SetColor(Color::Hex(0x00ff00));
    DrawList list;
    engine.Draw(list);
    ASSERT_EQ(list.Commands().size(), 2u);
    ASSERT_TRUE(list.Commands()[0].clip);
    EXPECT_EQ(*list.Commands()[0].clip, Rect::Around({540 + 2 * 96, 960}, {2 * 96, 4 * 96}));
    EXPECT_FALSE(list.Commands()[1].clip);
}

TEST_F(WorldTest, AViewportClipsAndFillsItsBackground) {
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
    for (std::size_t i = 4; i < list.Vertices().size(); ++i)
        low = std::min(low, list.Vertices()[i].position.y), high = std::max(high, list.Vertices()[i].position.y);
    EXPECT_NEAR(high - low, 0.4f * 1536 / 20, 1e-2f);
}

TEST_F(WorldTest, AWorldMoveSpeaksWorldUnitsAtAnyDepth) {
    Node& rig = root.AddChild("rig");
    rig.SetPosition({3, 1}).SetRotation(90).SetScale(2);
    Node& ball = rig.AddChild("ball");
    ball.SetPosition({1, 0});
    EXPECT_NEAR(FramePosition(ball).y, 3, 1e-5f);
    MoveInWorld(ball, {-4, -2}, Seconds(0.5f));
    ball.SetPosition({0, 0});  // it starts from where the node is when it begins to move
    engine.Tick(0.05f);
    engine.Tick(0.05f);
    for (int frame = 0; frame < 4; ++frame) engine.Tick(0.1f);
    EXPECT_NEAR(FramePosition(ball).x, -4, 1e-4f);
    EXPECT_NEAR(FramePosition(ball).y, -2, 1e-4f);
}

}  // namespace
}  // namespace qv
