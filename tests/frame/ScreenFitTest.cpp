/*
 * Checks how a canvas is fitted to a phone screen and its safe area, and how weighted rows and
 * columns share out their length. The cases build a throwaway engine, set the screen or row up by
 * hand and read the resulting anchors, sizes and positions. The notch heights are static members
 * of the scaler, so they outlive an engine and each new fit has to overwrite them.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/QVHorizontalLayout.h"
#include "frame/QVScreenScaler.h"
#include "frame/QVVerticalLayout.h"

namespace qv {
namespace {

TEST(QVScreenScaler, MatchesTheWidthOfTallScreensAndFitsThePanelToTheSafeArea) {
    const struct {
        // Safe areas are x, y, width, height from the bottom. In the first case the width grows
        // from 720 to 1080, a factor of 1.5, so 1560 becomes 2340. The 40 pixels below the safe
        // area become 60, and the 1560 - 1500 = 60 above it become 90.
        Vec2 screen;
        Rect safe;
        float scaledHeight, notchBottom, notchTop;
        Vec2 anchorMin, anchorMax;
    } cases[] = {
        {{720, 1560}, {0, 40, 720, 1460}, 2340, 60, 90, {0, 40.0f / 1560}, {1, 1500.0f / 1560}},
        {{1080, 1800}, {0, 0, 1080, 1800}, 1800, 0, 0, {0, 0}, {1, 1}},
    };
    for (const auto& c : cases) {
        Engine engine({.screen = c.screen});
        engine.SetSafeArea(c.safe);
        Node& canvas = engine.AddScene("Scene").AddChild("Canvas");
        // The scaler is added to an inactive canvas so that its fields can be filled first.
        // Activation then does the fitting: the values below are read without a Tick.
        canvas.SetActive(false);
        auto& scaler = canvas.Add<QVScreenScaler>();
        Node& panel = canvas.AddChild("Panel");
        Node& top = canvas.AddChild("Top");
        Node& bottom = canvas.AddChild("Bottom");
        // Both bars start switched off, so finding them active at the end shows that the scaler
        // turned them on.
        top.SetActive(false);
        bottom.SetActive(false);
        scaler.Panel = panel;
        scaler.TopNotchLayout = top;
        scaler.BotNotchLayout = bottom;
        canvas.SetActive(true);

        EXPECT_EQ(scaler.ScaledHeight(), c.scaledHeight) << c.screen.x;
        EXPECT_FLOAT_EQ(QVScreenScaler::NOTCH_BOT, c.notchBottom) << c.screen.x;
        EXPECT_FLOAT_EQ(QVScreenScaler::NOTCH_TOP, c.notchTop) << c.screen.x;
        EXPECT_EQ(QVScreenScaler::SAFE_AREA, c.safe);
        EXPECT_EQ(panel.AnchorMin(), c.anchorMin) << c.screen.x;
        EXPECT_EQ(panel.AnchorMax(), c.anchorMax) << c.screen.x;
        EXPECT_EQ(bottom.SizeDelta(), Vec2(0, c.notchBottom));
        EXPECT_EQ(top.SizeDelta(), Vec2(0, c.notchTop));
        EXPECT_TRUE(top.IsActiveSelf() && bottom.IsActiveSelf());
    }
}

// A layout holds back creation steps until it returns, so the panel's helper runs that of its scaler itself; either
// way the safe area is applied, and logged, once.
TEST(QVScreenScaler, ASafePanelIsFittedOnceOnItsOwnAndInsideALayout) {
    for (const bool inLayout : {false, true}) {
        Engine engine({.screen = {1080, 2340}});
        engine.SetSafeArea({0, 60, 1080, 2190});
        int applied = 0;
        const Log::Listener log([&](LogLevel, std::string_view line) {
            // Adds one for a matching line and nothing for others; the counter starts anew for
            // each way of building.
            applied += line.starts_with("New safe area applied to Canvas: x=0, y=60, w=1080, h=2190");
        });
        Node* panel = nullptr;
        Node& scene = engine.AddScene("Scene");
        if (inLayout) {
            engine.GetLayouts().Register("Canvas", [&](Node& root) {
                panel = &QVScreenScaler::SafePanel(root);
                EXPECT_FLOAT_EQ(QVScreenScaler::NOTCH_TOP, 90) << "published before the layout returns";
            });
            engine.GetLayouts().Build("Canvas", scene);
        } else {
            panel = &QVScreenScaler::SafePanel(scene.AddChild("Canvas"));
        }
        // Gives any creation step still waiting its chance to run, so that a second fitting would
        // show up in the count.
        engine.Tick(0.01f);

        EXPECT_EQ(applied, 1) << inLayout;
        ASSERT_NE(panel, nullptr);
        EXPECT_EQ(panel->AnchorMin(), Vec2(0, 60.0f / 2340)) << inLayout;
        EXPECT_EQ(panel->AnchorMax(), Vec2(1, 2250.0f / 2340)) << inLayout;
        EXPECT_FLOAT_EQ(QVScreenScaler::NOTCH_BOT, 60);
        EXPECT_FLOAT_EQ(QVScreenScaler::NOTCH_TOP, 90);
    }
}

// Lays out one item per weight and returns each item's size and centre along the layout's axis.
// Margins and padding are weights too, and LeftMargin stands for the start in a column as well.
template <class Layout>
std::vector<std::pair<float, float>> Laid(float length, std::vector<float> weights, float start, float end,
                                          float padding) {
    Engine engine;
    Node& row = engine.AddScene("Scene").AddChild("Row");
    row.SetSize({length, length});
    auto& layout = row.Add<Layout>();
    layout.LeftMargin = start;
    layout.RightMargin = end;
    layout.ItemPadding = padding;
    for (float weight : weights) {
        auto& item = row.AddChild().Add<QVLayoutItem>();
        item.Weight = weight;
        // Sizes and positions that the layout must leave alone across its axis, which is checked
        // for each item below.
        item.GetNode().SetSize({10, 10});
        item.GetNode().SetPosition({3, 3});
        layout.Items.emplace_back(item);
    }
    engine.Tick(0.01f);
    const int axis = std::is_same_v<Layout, QVHorizontalLayout> ? 0 : 1;
    std::vector<std::pair<float, float>> placed;
    for (const auto& item : layout.Items) {
        const Node& node = item->GetNode();
        EXPECT_EQ(node.Size()[1 - axis], 10);
        EXPECT_EQ(node.Position()[1 - axis], 3);
        placed.emplace_back(node.Size()[axis], node.Position()[axis]);
    }
    return placed;
}

TEST(QVWeightedLayout, SharesTheLengthByWeightWithMarginsAndPaddingInWeights) {
    using Placed = std::vector<std::pair<float, float>>;
    EXPECT_EQ(Laid<QVHorizontalLayout>(400, {1, 1}, 0, 0, 0), (Placed{{200, -100}, {200, 100}}));
    // Margin 1 and weights 1 and 2 make 4 shares of 75. Counted from -150, the margin ends at -75,
    // the first item spans -75 to 0 and the second 0 to 150.
    EXPECT_EQ(Laid<QVVerticalLayout>(300, {1, 2}, 1, 0, 0), (Placed{{75, -37.5f}, {150, 75}}));
    // Two margins, two items and a padding of 2 make 6 shares of 100, so the items span -200 to
    // -100 and 100 to 200.
    EXPECT_EQ(Laid<QVHorizontalLayout>(600, {1, 1}, 1, 1, 2), (Placed{{100, -150}, {100, 150}}));
}

}  // namespace
}  // namespace qv
