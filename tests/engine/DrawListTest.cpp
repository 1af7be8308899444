/*
 * Checks how DrawList turns quads into vertices, indices and draw commands. Quads that share
 * texture, blend and clip are gathered into one command, even across other commands when nothing
 * they overlap lies between, while clips and zero alpha drop quads before they cost anything. The
 * tests read the result back through Commands, Indices and Vertices, where a command names a range
 * of the shared index array.
 */
#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Textures.h"

namespace qv {
namespace {

// Tests that leave out the position stack their quads on one spot. They then overlap, so none may
// be moved back past another.
void Quad(DrawList& list, TextureId texture, Blend blend = Blend::Normal, Vec2 at = {0, 0}) {
    list.AddQuad(texture, blend, Affine::Identity(), {at.x, at.y, 10, 10}, {0, 0, 1, 1}, Color::White, 1);
}

std::vector<TextureId> TexturesOf(const DrawList& list) {
    std::vector<TextureId> textures;
    for (const DrawCommand& command : list.Commands()) textures.push_back(command.texture);
    return textures;
}

TEST(DrawList, JoinsRunsOfOneTextureBlendAndClip) {
    DrawList list;
    Quad(list, 1);
    Quad(list, 1);
    Quad(list, 2);
    Quad(list, 2, Blend::Additive);
    list.PushClip({0, 0, 5, 5});
    Quad(list, 2, Blend::Additive);
    Quad(list, 2, Blend::Additive);
    list.PopClip();
    Quad(list, 2, Blend::Additive);
    // The runs are 1 1, then 2, then 2 additive, then two clipped, then 2 additive again. The last
    // matches the third, but it overlaps the clipped quads between them and so needs its own
    // command.
    ASSERT_EQ(list.DrawCalls(), 5);
    const auto commands = list.Commands();
    EXPECT_EQ(commands[0].indexCount, 12u);
    EXPECT_EQ(commands[3].indexCount, 12u);
    // Six indices per quad: 12 + 6 + 6 come before this run.
    EXPECT_EQ(commands[3].firstIndex, 24u);
    EXPECT_FALSE(commands[4].clip.has_value());
    // Indices of later quads point at their own corners.
    EXPECT_EQ(list.Indices()[6], 4);
    list.Clear();
    EXPECT_TRUE(list.Empty());
    EXPECT_TRUE(list.Vertices().empty());
}

TEST(DrawList, MovesPiecesBackToARunOfTheirTextureOnlyPastWhatTheyDoNotOverlap) {
    DrawList list;
    Quad(list, 1, Blend::Normal, {200, 100});
    Quad(list, 2, Blend::Normal, {0, 0});
    Quad(list, 2, Blend::Normal, {400, 0});
    // Between the two pieces of texture 2, but on neither.
    Quad(list, 1, Blend::Normal, {200, 0});
    // The two pieces of texture 2 span x 0 to 410 together, so a test against their joint bounds
    // would refuse the move. Each piece has to be compared by itself.
    EXPECT_EQ(TexturesOf(list), (std::vector<TextureId>{1, 2}));
    // Over a piece of texture 2: it must be drawn after it.
    Quad(list, 1, Blend::Normal, {405, 5});
    EXPECT_EQ(TexturesOf(list), (std::vector<TextureId>{1, 2, 1}));
    // Each run's indices stay whole and in order.
    const auto commands = list.Commands();
    EXPECT_EQ(commands[0].indexCount, 12u);
    // The fourth quad added has vertices 12 to 15 but is second in the first run. Vertices stay in
    // the order they were added; indices are what gets regrouped.
    EXPECT_EQ(list.Indices()[commands[0].firstIndex + 6], 12);
    EXPECT_EQ(commands[2].firstIndex, 24u);
}

TEST(DrawList, PlainFillsJoinATextureThatHasAWhiteSpot) {
    const TextureId spotted = Textures::Create(Image(16, 16));
    Textures::SetWhiteSpot(spotted, {0.125f, 0.125f});
    const TextureId plain = Textures::Create(Image(16, 16));
    DrawList list;
    Quad(list, spotted);
    Quad(list, WhiteTexture);
    EXPECT_EQ(list.DrawCalls(), 1);
    // Vertex 5 is a corner of the plain fill: its own uv is replaced by the white spot of the
    // texture it joined.
    EXPECT_EQ(list.Vertices()[5].uv, Vec2(0.125f, 0.125f));
    Quad(list, WhiteTexture, Blend::Additive);
    Quad(list, plain);
    Quad(list, WhiteTexture);
    // The additive fill differs in blend, `plain` has no white spot to offer, and the last fill
    // overlaps both, so it cannot go back to the spotted run. That makes three more commands.
    EXPECT_EQ(list.DrawCalls(), 4);
    EXPECT_EQ(list.Commands()[3].texture, WhiteTexture);
    Textures::Release(spotted);
    Textures::Release(plain);
}

TEST(DrawList, NestedClipsIntersectAndAnEmptyClipDrawsNothing) {
    DrawList list;
    list.PushClip({0, 0, 100, 100});
    list.PushClip({50, 60, 100, 100});
    EXPECT_EQ(list.CurrentClip(), (Rect{50, 60, 50, 40}));
    // Shares no point with the clip in force, so the clip becomes empty. It still takes its place
    // on the stack and needs its own PopClip.
    list.PushClip({0, 0, 10, 10});
    Quad(list, 1);
    EXPECT_TRUE(list.Empty());
    list.PopClip();
    // Pieces wholly outside the clip are left out; those across its edge stay.
    Quad(list, 1, Blend::Normal, {20, 20});
    EXPECT_TRUE(list.Empty());
    // Spans 45 to 55 across and 55 to 65 up, over the clip's corner at (50, 60).
    Quad(list, 1, Blend::Normal, {45, 55});
    EXPECT_EQ(list.DrawCalls(), 1);
    list.PushClip({0, 0, 10, 10});
    list.PopClip();
    list.PopClip();
    EXPECT_EQ(list.CurrentClip(), (Rect{0, 0, 100, 100}));
    list.PopClip();
    list.PopClip();  // one too many is harmless
    EXPECT_FALSE(list.CurrentClip());
}

TEST(DrawList, QuadCornersFollowTheTransformAndUvRunsDownTheImage) {
    DrawList list;
    list.AddQuad(3, Blend::Normal, Affine::Translate({100, 200}) * Affine::Scale(2), {0, 0, 10, 5},
                 {0.25f, 0.5f, 0.25f, 0.5f}, Color::White, 1);
    const auto v = list.Vertices();
    ASSERT_EQ(v.size(), 4u);
    // The scale acts first: (0, 0) lands on (100, 200) and (10, 5) on (100 + 20, 200 + 10). In the
    // other order the first corner would be at (200, 400).
    EXPECT_EQ(v[0].position, Vec2(100, 200));
    EXPECT_EQ(v[2].position, Vec2(120, 210));
    // The lower left corner shows the bottom of the image part.
    EXPECT_EQ(v[0].uv, Vec2(0.25f, 1.0f));
    EXPECT_EQ(v[2].uv, Vec2(0.5f, 0.5f));
}

TEST(DrawList, PacksPremultipliedColourAndSkipsInvisibleQuads) {
    EXPECT_EQ(PackColor(Color::Hex(0xff8000), 1), 0xff0080ffu);
    // Both alphas multiply to 0.25, which rounds to 64 of 255, or 0x40. White premultiplied by it
    // has the same value in all four bytes.
    EXPECT_EQ(PackColor(Color::Hex(0xffffff, 0.5f), 0.5f), 0x40404040u);
    // Channels outside 0 to 1 are clamped before packing; red sits in the lowest byte.
    EXPECT_EQ(PackColor({2, -1, 0, 1}), 0xff0000ffu);
    DrawList list;
    list.AddQuad(1, Blend::Normal, Affine::Identity(), {0, 0, 1, 1}, {0, 0, 1, 1}, Color::White, 0);
    EXPECT_TRUE(list.Empty());
}

}  // namespace
}  // namespace qv
