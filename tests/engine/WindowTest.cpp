#include <gtest/gtest.h>

#include "engine/render/ImageFile.h"
#include "engine/render/Window.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

/// The colour at `x`, `y` of an opaque image, y up like the screen.
std::array<int, 3> At(const Image& image, int x, int y) {
    const std::uint8_t* pixel = image.Row(image.height - 1 - y) + x * 4;
    return {pixel[0], pixel[1], pixel[2]};
}

TEST(Window, DrawsPremultipliedQuadsIntoTheLogicalScreen) {
    std::string error;
    auto window = Window::Open({.size = Vec2(540, 960)}, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_EQ(window->ScreenSize(), Vec2(1080, 1920));
    DrawList list;
    list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {0, 0, 540, 960}, {0, 0, 1, 1}, Color::Hex(0xff0000),
                 1);
    list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {540, 960, 540, 960}, {0, 0, 1, 1},
                 Color::Hex(0x0000ff), 0.5f);
    window->Present(list, Color::Black);
    TempDir dir;
    ASSERT_TRUE(window->Screenshot(dir.Path() / "shot.png"));
    const auto shot = ReadImage(dir.Path() / "shot.png");
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width, 540);
    EXPECT_EQ(shot->height, 960);
    EXPECT_EQ(At(*shot, 100, 100), (std::array{255, 0, 0}));
    EXPECT_EQ(At(*shot, 400, 800), (std::array{0, 0, 128}));
    EXPECT_EQ(At(*shot, 100, 800), (std::array{0, 0, 0}));
}

}  // namespace
}  // namespace qv
