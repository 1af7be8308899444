/*
 * Draws lines and strips into a DrawList and judges them by the triangles that come out. Plain
 * lines are checked by their total area, which shows a wrong width, a gap or an overlap without
 * depending on how the triangles are laid out, and strips by the exact corners, uv and colours.
 */
#include <gtest/gtest.h>

#include "engine/render/Lines.h"

namespace qv {
namespace {

// The triangles' areas are simply added up, so a spot covered twice counts twice and an overlap at
// a bend shows as too much.
float Area(const DrawList& list) {
    const auto v = list.Vertices();
    const auto i = list.Indices();
    float area = 0;
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(Lines, KeepTheirWidthThroughBendsAndRoundTheirEnds) {
    struct Case {
        std::vector<Vec2> points;
        int caps;
        float area;
    };
    const Case cases[] = {
        {{{0, 0}, {100, 0}}, 0, 1000},
        {{{0, 0}, {100, 0}, {100, 100}}, 0, 2000},  // the mitred corner fills the outside of the bend
        {{{0, 0}, {100, 0}}, 32, 1000 + Pi * 25},
        {{{0, 0}, {0, 0}, {0, 50}}, 0, 500},  // a repeated point neither breaks nor widens it
    };
    // For the capped line the two round ends make one full circle of radius 5, hence Pi * 25. The
    // circle is built from straight edges, so its area falls slightly short, which the 1%
    // tolerance absorbs.
    for (const Case& c : cases) {
        DrawList list;
        DrawLine(list, c.points, 10, Color::White, 1, c.caps);
        EXPECT_NEAR(Area(list), c.area, c.area * 0.01f) << c.points.size() << " points, " << c.caps << " caps";
        EXPECT_EQ(list.DrawCalls(), 1);
    }
    DrawList single;
    DrawLine(single, std::vector<Vec2>{{5, 5}}, 10, Color::White);
    EXPECT_TRUE(single.Empty());
}

TEST(Lines, StripsTaperFadeAndStretchTheSpriteAlongTheirLength) {
    Sprite glow;
    glow.texture = 9;
    glow.uv = {0.5f, 0.25f, 0.5f, 0.5f};
    const StripPoint points[] = {{{0, 0}, 20, Color::White}, {{30, 0}, 10, Color::White}, {{100, 0}, 0, Color::Clear}};
    DrawList list;
    DrawStrip(list, points, &glow);
    const auto v = list.Vertices();
    ASSERT_EQ(v.size(), 6u);
    // Each point gives two corners, half its width to either side: 20 / 2 above the first, 10 / 2
    // below the second.
    EXPECT_EQ(v[0].position, Vec2(0, 10));
    EXPECT_EQ(v[3].position, Vec2(30, -5));
    EXPECT_EQ(v[0].uv, Vec2(0.5f, 0.25f));
    // The sprite is spread by distance, not by point count: the middle point lies 30 along a
    // length of 100. Counting points would give 0.75 here instead of 0.65.
    EXPECT_NEAR(v[2].uv.x, 0.5f + 0.5f * 0.3f, 1e-6f);
    EXPECT_EQ(v[5].uv, Vec2(1, 0.75f));
    EXPECT_EQ(v[4].rgba, 0u);
    EXPECT_EQ(list.Commands()[0].texture, 9u);
}

}  // namespace
}  // namespace qv
