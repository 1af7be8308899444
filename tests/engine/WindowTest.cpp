#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SpriteStore.h"
#include "engine/render/ImageFile.h"
#include "engine/render/Textures.h"
#include "engine/render/Window.h"
#include "engine/text/TextLayout.h"
#include "tests/common/TempDir.h"
#include "tests/engine/TestFonts.h"

namespace qv {
namespace {

using Rgb = std::array<int, 3>;

Image Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::copy(rgba.begin(), rgba.end(), &image.pixels[i]);
    return image;
}

class WindowTest : public testing::Test {
protected:
    void SetUp() override {
        UseTestFonts();
        std::filesystem::create_directories(dir.Path() / "sprites/ui");
        WritePng(Filled(12, 12, {0, 0, 255, 255}), dir.Path() / "sprites/ui/panel.png");
        WritePng(Filled(8, 8, {128, 128, 128, 128}), dir.Path() / "sprites/ui/glow.png");
        std::ofstream(dir.Path() / "sprites/index.json") << R"([
            {"name": "ui/panel", "file": "ui/panel.png", "width": 48, "height": 48, "border": [16,16,16,16]},
            {"name": "ui/glow", "file": "ui/glow.png", "width": 8, "height": 8}
        ])";
        std::string error;
        window = Window::Open({.size = Vec2(540, 960)}, &error);
        ASSERT_TRUE(window) << error;
    }

    /// Presents `list` and reads the screenshot back: the frame drawn anew, or what the window shows.
    Image Shoot(const DrawList& list, bool asShown = false) {
        window->Present(list, Clear);
        const auto path = dir.Path() / "shot.png";
        EXPECT_TRUE(window->Screenshot(path, asShown));
        auto shot = ReadImage(path);
        return shot ? std::move(*shot) : Image();
    }

    /// The colour at a point of the logical screen.
    static Rgb At(const Image& shot, Vec2 logical) {
        const int x = int(logical.x / 2), y = shot.height - 1 - int(logical.y / 2);
        const std::uint8_t* pixel = shot.Row(y) + x * 4;
        return {pixel[0], pixel[1], pixel[2]};
    }

    static void ExpectNear(Rgb actual, Rgb expected, int tolerance = 2) {
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(actual[i], expected[i], tolerance) << "channel " << i;
    }

    static constexpr Color Clear = Color::Hex(0x180c34);
    TempDir dir;
    std::unique_ptr<Window> window;
};

TEST_F(WindowTest, ScalesTheLogicalScreenIntoTheWindowWithPremultipliedBlends) {
    EXPECT_EQ(window->RendererName(), "opengl");
    EXPECT_EQ(window->ScreenSize(), Vec2(1080, 1920));
    EXPECT_FLOAT_EQ(window->PixelScale(), 0.5f);
    SpriteStore sprites(dir.Path() / "sprites");
    const Sprite& panel = *sprites.Find("ui/panel");
    const Sprite& glow = *sprites.Find("ui/glow");
    DrawList list;
    DrawNineSlice(list, panel, Affine::Identity(), {100, 100, 400, 200});
    DrawSprite(list, glow, Affine::Identity(), {600, 100, 200, 200}, {.blend = Blend::Additive});
    DrawSprite(list, glow, Affine::Translate({600, 400}), {0, 0, 200, 200});
    list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {0, 1800, 1080, 120}, {0, 0, 1, 1},
                 Color::Hex(0xff0000), 1);
    const Image shot = Shoot(list);
    ASSERT_EQ(shot.width, 540);
    ASSERT_EQ(shot.height, 960);
    ExpectNear(At(shot, {300, 200}), {0, 0, 255});
    ExpectNear(At(shot, {110, 110}), {0, 0, 255});
    ExpectNear(At(shot, {700, 200}), {0x18 + 128, 0x0c + 128, 0x34 + 128});
    ExpectNear(At(shot, {700, 500}), {128 + 0x18 / 2, 128 + 0x0c / 2, 128 + 0x34 / 2});
    ExpectNear(At(shot, {540, 1860}), {255, 0, 0});
    ExpectNear(At(shot, {540, 1000}), {0x18, 0x0c, 0x34});
    // The atlas serves the panel and the plain glow, which no other picture overlaps, and the plain fill joins it.
    EXPECT_EQ(window->LastDrawCalls(), 2);
}

TEST_F(WindowTest, AResolutionCapDrawsSmallerAndScalesUp) {
    DrawList block;
    block.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {400, 800, 40, 200}, {0, 0, 1, 1}, Color::White, 1);
    const Rgb clear{0x18, 0x0c, 0x34};
    // The window pixel just left of the block: untouched at full resolution, a quarter lit when a picture half as
    // high is scaled up.
    const Vec2 beside{398, 900};
    ExpectNear(At(Shoot(block), beside), clear);
    window->SetResolutionCap(480);
    const Image capped = Shoot(block);
    ASSERT_EQ(capped.width, 540);
    ExpectNear(At(capped, beside), {0x18 + 58, 0x0c + 61, 0x34 + 51}, 16);
    ExpectNear(At(capped, {420, 900}), {255, 255, 255});
    window->SetResolutionCap(std::nullopt);
    ExpectNear(At(Shoot(block), beside), clear);
}

// A game with one window lets a texture's pixels go once the window holds them, and goes on drawing it; a texture that
// changes after that, as text pages do, sends the window only its changes.
TEST_F(WindowTest, PicturesHeldOnlyByTheWindowStillDrawAndTakeTheirChanges) {
    struct KeepAgain {
        ~KeepAgain() { Textures::SetKeepPixels(true); }
    } keepAgain;
    Textures::SetKeepPixels(false);
    const TextureId still = Textures::Create(Filled(4, 4, {0, 255, 0, 255}));
    const TextureId changing = Textures::Create(Filled(4, 4, {0, 0, 0, 0}));
    Textures::Update(changing, {0, 0, 4, 4}, Filled(4, 4, {255, 0, 0, 255}).pixels);
    DrawList list;
    list.AddQuad(still, Blend::Normal, Affine::Identity(), {100, 100, 200, 200}, {0, 0, 1, 1}, Color::White, 1);
    list.AddQuad(changing, Blend::Normal, Affine::Identity(), {500, 100, 200, 200}, {0, 0, 1, 1}, Color::White, 1);
    const Image shot = Shoot(list);
    ExpectNear(At(shot, {200, 200}), {0, 255, 0});
    ExpectNear(At(shot, {600, 200}), {255, 0, 0});
    EXPECT_FALSE(Textures::Find(still)) << "the window holds the only copy";
    EXPECT_FALSE(Textures::Find(changing));
    // The right half turns blue; the frame is as the last but for the repainted texture, which is drawn again.
    Textures::Update(changing, {2, 0, 2, 4}, Filled(2, 4, {0, 0, 255, 255}).pixels);
    const Image changed = Shoot(list, true);
    ExpectNear(At(changed, {520, 200}), {255, 0, 0});
    ExpectNear(At(changed, {680, 200}), {0, 0, 255});
    Textures::Release(still);
    Textures::Release(changing);
}

// A frame redraws only what differs from the last, and what the window then shows is what a whole frame would: the
// moved panel is gone from where it was and drawn where it is, under the glow that stayed.
TEST_F(WindowTest, RedrawsOnlyWhatChangedAndShowsWhatAWholeFrameWould) {
    SpriteStore sprites(dir.Path() / "sprites");
    const auto frame = [&](Vec2 panelAt) {
        DrawList list;
        DrawNineSlice(list, *sprites.Find("ui/panel"), Affine::Translate(panelAt), {0, 0, 300, 200});
        DrawSprite(list, *sprites.Find("ui/glow"), Affine::Identity(), {150, 150, 500, 500},
                   {.blend = Blend::Additive});
        list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {0, 1800, 1080, 120}, {0, 0, 1, 1},
                     Color::Hex(0xff0000), 1);
        return list;
    };
    Shoot(frame({100, 100}), true);
    const Image moved = Shoot(frame({400, 300}), true);
    ExpectNear(At(moved, {120, 120}), {0x18, 0x0c, 0x34});
    ExpectNear(At(moved, {650, 450}), {0, 0, 255});
    window->Redraw();
    const Image whole = Shoot(frame({400, 300}), true);
    EXPECT_EQ(moved.pixels, whole.pixels);
}

TEST_F(WindowTest, DrawsTextWithItsOutlineBehindTheFill) {
    TextStyle style;
    style.weight = FontWeight::Black;
    style.size = 200;
    style.outline = 0.15f;
    style.outlineColor = Color::Hex(0x0f0b25);
    const TextLayout layout = LayoutText("I", style, {0, 0});
    ASSERT_EQ(layout.quads.size(), 2u);
    DrawList list;
    const Affine at = Affine::Translate({540, 1200});
    DrawText(list, layout, at);
    const Image shot = Shoot(list);
    const Rect fill = layout.quads[1].rect;
    ExpectNear(At(shot, at.Apply(fill.Center())), {255, 255, 255});
    // Halfway through the stroke left of the stem.
    ExpectNear(At(shot, at.Apply({fill.x - 200 * 0.15f / 4, fill.Center().y})), {0x0f, 0x0b, 0x25}, 12);
    ExpectNear(At(shot, at.Apply({fill.x - 60, fill.Center().y})), {0x18, 0x0c, 0x34});
    EXPECT_EQ(window->LastDrawCalls(), 1);
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

TEST_F(WindowTest, PausesOnceAndResumesOnlyAfterAPause) {
    using Kind = InputEvent::Kind;
    window->PollEvents();
    for (const Kind kind :
         {Kind::Restored, Kind::Minimized, Kind::Minimized, Kind::PointerDown, Kind::Restored, Kind::Restored}) {
        window->Queue({kind, {10, 20}});
    }
    std::vector<Kind> kinds;
    for (const InputEvent& event : window->PollEvents()) kinds.push_back(event.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Minimized, Kind::PointerDown, Kind::Restored}));
    EXPECT_FALSE(window->IsMinimized());
    window->Queue({Kind::Minimized});
    window->PollEvents();
    EXPECT_TRUE(window->IsMinimized());
}

}  // namespace
}  // namespace qv

namespace qv {
namespace {

// A tall window keeps the design's width and a wide one its height, so a tablet or a desktop shows the interface at
// a phone's size; and a screenshot holds every pixel of the window, also where a window pixel is not a whole number
// of logical ones (at 1536x2048 a picture sized from the logical viewport was a row short, and SDL wrote past it).
TEST(WindowShape, TheLogicalScreenFollowsTheShapeAndAScreenshotHoldsTheWholeWindow) {
    const struct {
        Vec2 window, logical;
    } cases[] = {
        {{540, 960}, {1080, 1920}},   {{1080, 2340}, {1080, 2340}}, {{1536, 2048}, {1440, 1920}},
        {{1200, 1600}, {1440, 1920}}, {{768, 1024}, {1440, 1920}},  {{1600, 900}, {3413, 1920}},
    };
    TempDir dir;
    for (const auto& c : cases) {
        EXPECT_EQ(LogicalScreen(c.window), c.logical) << c.window.x << "x" << c.window.y;
        std::string error;
        auto window = Window::Open({.size = c.window, .resizable = false}, &error);
        ASSERT_TRUE(window) << error;
        ASSERT_EQ(window->ScreenSize(), c.logical);
        DrawList list;
        list.AddQuad(WhiteTexture, Blend::Normal, Affine::Identity(), {0, 0, c.logical.x, c.logical.y}, {0, 0, 1, 1},
                     Color::Hex(0xff0000), 1);
        window->Present(list, Color::Black);
        const auto path = dir.Path() / "shot.png";
        ASSERT_TRUE(window->Screenshot(path));
        const auto shot = ReadImage(path);
        ASSERT_TRUE(shot);
        ASSERT_EQ(Vec2(shot->width, shot->height), c.window) << c.window.x << "x" << c.window.y;
        // A pixel in from the edges: at 1600x900 the logical width is rounded, which leaves a sliver of a pixel.
        for (const int y : {1, shot->height - 2}) {
            for (const int x : {1, shot->width - 2}) {
                const std::uint8_t* pixel = shot->Row(y) + x * 4;
                EXPECT_EQ((Rgb{pixel[0], pixel[1], pixel[2]}), (Rgb{255, 0, 0})) << x << "," << y;
            }
        }
    }
}

}  // namespace
}  // namespace qv
