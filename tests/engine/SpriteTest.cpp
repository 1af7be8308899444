/*
 * Draws one framed test sprite as nine slices, partly filled, tiled and wrapped, and checks the
 * mesh that lands in a DrawList. The tests start from Framed() and judge the result by vertex and
 * index counts, by Area() and by the positions and texture coordinates of chosen vertices.
 * Positions grow upwards while v grows downwards, so the lower left corner of the full image has
 * uv (0, 1).
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/render/Sprite.h"

namespace qv {
namespace {

Sprite Framed() {
    Sprite sprite;
    sprite.texture = 7;
    sprite.size = {100, 100};
    sprite.border = Insets::All(20);
    return sprite;
}

// The set sorts the values and merges only exactly equal ones, so a corner that is off by a
// rounding bit would show up as an extra value.
std::vector<float> Distinct(const DrawList& list, float Vec2::*axis) {
    std::set<float> values;
    for (const Vertex& v : list.Vertices()) values.insert(v.position.*axis);
    return {values.begin(), values.end()};
}

float Area(const DrawList& list) {
    const auto v = list.Vertices();
    const auto i = list.Indices();
    float area = 0;
    // Written as t + 2 < size, the test ends at once on an empty list, where an unsigned size - 2
    // would wrap round. The absolute value makes the winding irrelevant. Overlapping triangles
    // count twice, so an overlap raises the sum and a gap lowers it.
    for (std::size_t t = 0; t + 2 < i.size(); t += 3) {
        const Vec2 a = v[i[t]].position, b = v[i[t + 1]].position, c = v[i[t + 2]].position;
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST(NineSlice, KeepsCornersSharesEdgesAndShrinksCornersThatDoNotFit) {
    struct Case {
        Rect rect;
        float borderScale;
        std::vector<float> xs, ys;
    };
    // In the last case 20 + 20 does not fit a width of 30, so both side borders shrink by 30 / 40
    // to 15. The two inner columns then meet at x = 25, which leaves three distinct values, while
    // the height of 100 has room for the full 20.
    const Case cases[] = {
        {{0, 0, 300, 60}, 1, {0, 20, 280, 300}, {0, 20, 40, 60}},
        {{0, 0, 300, 60}, 0.5f, {0, 10, 290, 300}, {0, 10, 50, 60}},
        {{10, 0, 30, 100}, 1, {10, 25, 40}, {0, 20, 80, 100}},
    };
    for (const Case& c : cases) {
        DrawList list;
        DrawNineSlice(list, Framed(), Affine::Identity(), c.rect, {}, c.borderScale);
        // One mesh of 16 corners: neighbouring pieces meet on the same vertices, so no gap can open between them.
        EXPECT_EQ(list.Vertices().size(), 16u);
        // Nine pieces of two triangles give 9 * 6 = 54, even when the middle column has no width.
        EXPECT_EQ(list.Indices().size(), 54u);
        EXPECT_EQ(Distinct(list, &Vec2::x), c.xs);
        EXPECT_EQ(Distinct(list, &Vec2::y), c.ys);
        EXPECT_FLOAT_EQ(Area(list), c.rect.width * c.rect.height);
    }
    DrawList list;
    // The final false leaves out the middle piece: 54 - 6 = 48 indices.
    DrawNineSlice(list, Framed(), Affine::Identity(), {0, 0, 300, 60}, {}, 1, false);
    EXPECT_EQ(list.Indices().size(), 48u);
    // The lower left corner shows the image's lower left corner piece.
    EXPECT_EQ(list.Vertices()[5].uv, Vec2(0.2f, 0.8f));
}

TEST(FilledSprite, BarsGrowFromTheirOriginAndShowTheMatchingPartOfTheImage) {
    struct Case {
        FillMethod method;
        FillOrigin origin;
        Rect shown;
        Vec2 lowerLeftUv;
    };
    // The image is cut, not squeezed: filled from the top, the bar spans y 75 to 100 and its lower
    // edge lies a quarter down the image, hence v = 0.25.
    const Case cases[] = {
        {FillMethod::Horizontal, FillOrigin::Left, {0, 0, 25, 100}, {0, 1}},
        {FillMethod::Horizontal, FillOrigin::Right, {75, 0, 25, 100}, {0.75f, 1}},
        {FillMethod::Vertical, FillOrigin::Bottom, {0, 0, 100, 25}, {0, 1}},
        {FillMethod::Vertical, FillOrigin::Top, {0, 75, 100, 25}, {0, 0.25f}},
    };
    for (const Case& c : cases) {
        DrawList list;
        DrawFilled(list, Framed(), Affine::Identity(), {0, 0, 100, 100}, c.method, 0.25f, c.origin);
        ASSERT_EQ(list.Vertices().size(), 4u);
        EXPECT_EQ(list.Vertices()[0].position, c.shown.Min());
        EXPECT_EQ(list.Vertices()[2].position, c.shown.Max());
        EXPECT_EQ(list.Vertices()[0].uv, c.lowerLeftUv);
    }
    DrawList empty;
    DrawFilled(empty, Framed(), Affine::Identity(), {0, 0, 100, 100}, FillMethod::Horizontal, 0, FillOrigin::Left);
    EXPECT_TRUE(empty.Empty());
}

TEST(FilledSprite, RadialSweepsCoverTheirShareOfTheRectInTheirDirection) {
    // All amounts are multiples of an eighth, where a sweep by angle covers the same share of a
    // square's area: 45 degrees from the top cut off 50 * 50 / 2 = 1250 = 0.125 * 10000. Between
    // these steps the two shares differ.
    for (const float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f, 1.0f}) {
        DrawList list;
        DrawFilled(list, Framed(), Affine::Identity(), {0, 0, 100, 100}, FillMethod::Radial360, amount,
                   FillOrigin::Top);
        EXPECT_NEAR(Area(list), amount * 10000, 0.5f) << amount;
    }
    for (const bool clockwise : {true, false}) {
        DrawList list;
        DrawFilled(list, Framed(), Affine::Identity(), {0, 0, 100, 100}, FillMethod::Radial360, 0.25f, FillOrigin::Top,
                   clockwise);
        // A quarter from the top stays in one upper quadrant around the centre (50, 50), right of
        // it when clockwise and left of it otherwise.
        for (const Vertex& v : list.Vertices()) {
            EXPECT_GE(v.position.y, 49.99f);
            EXPECT_TRUE(clockwise ? v.position.x >= 49.99f : v.position.x <= 50.01f);
        }
    }
}

TEST(TiledSprite, RepeatsAtNaturalSizeAndCutsTheLastRowAndColumn) {
    Sprite tile = Framed();
    tile.size = {40, 40};
    DrawList list;
    DrawTiled(list, tile, Affine::Identity(), {0, 0, 100, 50});
    // Columns of 40, 40 and 20 and rows of 40 and 10 make six tiles. The upper row keeps the
    // lowest 10 of the tile's 40, so its top edge has v = 1 - 10 / 40 = 0.75.
    EXPECT_EQ(list.Vertices().size(), 6u * 4);
    EXPECT_FLOAT_EQ(Area(list), 5000);
    const Vertex& lastCorner = list.Vertices().back();  // upper left of the top right tile
    EXPECT_EQ(lastCorner.position, Vec2(80, 50));
    EXPECT_EQ(lastCorner.uv, Vec2(0, 0.75f));
}

TEST(WrappedSprite, ShowsEachPartOfThePictureOnceAndStaysInsideItsOwnUv) {
    Sprite atlasPart = Framed();
    atlasPart.border = {};
    atlasPart.uv = {0.25f, 0.5f, 0.5f, 0.25f};
    struct Case {
        Vec2 offset;
        std::size_t quads;
    };
    // Only the fraction of an offset counts: (-0.75, 3.5) acts like (0.25, 0.5), and (2, 0) like
    // none. Each axis with a fraction splits the picture once, which doubles the quads.
    for (const Case& c : {Case{{0.25f, 0}, 2}, Case{{0.25f, 0.5f}, 4}, Case{{-0.75f, 3.5f}, 4}, Case{{2, 0}, 1}}) {
        DrawList list;
        DrawWrapped(list, atlasPart, Affine::Identity(), {0, 0, 200, 100}, c.offset);
        EXPECT_EQ(list.Vertices().size(), c.quads * 4) << c.offset.x << "," << c.offset.y;
        EXPECT_FLOAT_EQ(Area(list), 200 * 100);
        for (const Vertex& v : list.Vertices()) {
            EXPECT_GE(v.uv.x, 0.25f);
            EXPECT_LE(v.uv.x, 0.75f);
            EXPECT_GE(v.uv.y, 0.5f);
            EXPECT_LE(v.uv.y, 0.75f);
        }
    }
    // A quarter to the right: the left edge of the frame shows the picture a quarter of the way in.
    DrawList list;
    DrawWrapped(list, atlasPart, Affine::Identity(), {0, 0, 200, 100}, {0.25f, 0});
    const Vertex& first = list.Vertices().front();
    EXPECT_EQ(first.position, Vec2(0, 0));
    EXPECT_FLOAT_EQ(first.uv.x, 0.25f + 0.5f * 0.25f);
}

}  // namespace
}  // namespace qv
