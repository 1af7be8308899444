#include <gtest/gtest.h>

#include "engine/render/InputEvent.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Picture.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiDriver.h"

namespace qv {
namespace {

// A 1000 by 1000 viewport in the middle of the screen over a column of content three times as high, top aligned.
struct ScrollViewTest : testing::Test {
    Engine engine;
    Node& screen = engine.AddScene("Main");
    UiDriver finger{engine};
    Node& view = screen.AddChild("view");
    Node& content = view.AddChild("content");
    ScrollView& scroll = view.Add<ScrollView>();

    void SetUp() override {
        view.SetSize({1000, 1000});
        view.Add<Picture>();
        view.Add<ClipRect>();
        content.SetAnchors({0, 1});
        content.SetPivot({0, 1});
        content.SetSize({1000, 3000});
        scroll.content = content;
        scroll.horizontal = false;
    }
    float Top() const { return content.Position().y; }
};

TEST_F(ScrollViewTest, ContentFollowsTheFingerThenGlidesAndSlows) {
    engine.Feed({.kind = InputEvent::Kind::PointerDown, .position = {540, 900}});
    finger.Frames();
    for (int step = 1; step <= 6; ++step) {
        engine.Feed({.kind = InputEvent::Kind::PointerMove, .position = {540, 900.0f + 50 * step}});
        finger.Frames();
    }
    EXPECT_NEAR(Top(), 300, 1e-3);
    EXPECT_GT(scroll.Velocity().y, 1000);  // 50 px a frame at 60 frames a second
    engine.Feed({.kind = InputEvent::Kind::PointerUp, .position = {540, 1200}});
    finger.Frames();
    const float released = Top();
    EXPECT_GT(released, 300);
    finger.Frames(10);
    const float glided = Top() - released;
    finger.Frames(10);
    EXPECT_GT(glided, 0);
    EXPECT_LT(Top() - released - glided, glided);  // the second stretch is shorter
    finger.Seconds(10);
    EXPECT_EQ(scroll.Velocity().y, 0);
}

TEST_F(ScrollViewTest, ElasticEndsStretchLessThanTheFingerAndSpringBack) {
    scroll.inertia = false;
    finger.Drag("view", {0, -400}, 8);  // pulling the top of the content down, past its start
    EXPECT_LT(Top(), 0);
    EXPECT_GT(Top(), -400);
    finger.Seconds(1);
    EXPECT_NEAR(Top(), 0, 0.5f);

    scroll.movement = ScrollView::Movement::Clamped;
    finger.Drag("view", {0, 2500}, 10);
    EXPECT_FLOAT_EQ(Top(), 2000);
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 0);  // the bottom end shows
}

// The content under a viewport that the view stretches over, with an inset: the same ends and positions.
TEST_F(ScrollViewTest, ContentUnderAViewportChild) {
    Node& viewport = view.AddChild("Viewport").Stretch({0, 100, 0, 0});
    viewport.Add<ClipRect>();
    content.SetParent(viewport);
    scroll.viewport = viewport;
    scroll.inertia = false;
    finger.Frames();
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    scroll.SetVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(Top(), 2100);  // 3000 of content in 900 of viewport
    finger.Drag("view", {0, 400});
    finger.Seconds(1);
    EXPECT_NEAR(Top(), 2100, 0.5f);
}

TEST_F(ScrollViewTest, NormalizedPositionWheelAndValueChanges) {
    std::vector<float> heard;
    scroll.onValueChanged = [&](Vec2 p) { heard.push_back(p.y); };
    EXPECT_FLOAT_EQ(scroll.NormalizedPosition().y, 1);
    scroll.SetVerticalNormalizedPosition(0.25f);
    EXPECT_FLOAT_EQ(Top(), 1500);
    finger.Frames();
    ASSERT_FALSE(heard.empty());
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);

    engine.Feed({.kind = InputEvent::Kind::Wheel, .position = {540, 960}, .wheel = {0, 1}});
    finger.Frames();
    EXPECT_FLOAT_EQ(Top(), 1500 - scroll.wheelStep);
}

// A vertical list inside horizontal pages: a sideways drag that starts on the list moves the pages.
TEST_F(ScrollViewTest, CrossDragsGoToTheOuterView) {
    Node& pages = screen.AddChild("pages");
    pages.SetSize({1080, 1920});
    pages.SetSiblingIndex(0);
    Node& strip = pages.AddChild("strip");
    strip.SetAnchors({0, 0});
    strip.SetPivot({0, 0});
    strip.SetSize({3240, 1920});
    auto& outer = pages.Add<ScrollView>();
    outer.content = strip;
    outer.vertical = false;
    outer.movement = ScrollView::Movement::Unrestricted;
    outer.inertia = scroll.inertia = false;
    view.SetParent(strip);
    view.SetAnchors({0, 0.5f});
    view.SetPosition({540, 0});  // the list sits in the middle of the first page
    finger.Frames();

    finger.Drag("view", {-300, 40});
    EXPECT_NEAR(strip.Position().x, -300, 1e-3);
    EXPECT_FLOAT_EQ(Top(), 0);
    finger.Drag("view", {40, 300});
    EXPECT_NEAR(strip.Position().x, -300, 1e-3);
    EXPECT_NEAR(Top(), 300, 1e-3);
}

TEST(SmoothDamp, ReachesItsTargetWithoutPassingIt) {
    float value = 0, speed = 0;
    float highest = 0;
    for (int frame = 0; frame < 120; ++frame) {
        value = SmoothDamp(value, 100, speed, 0.1f, 1.0f / 60);
        highest = std::max(highest, value);
    }
    EXPECT_NEAR(value, 100, 0.01f);
    EXPECT_LE(highest, 100);
}

}  // namespace
}  // namespace qv
