/*
 * Writes small pictures and an index into a temporary folder, opens a SpriteStore on it and reads
 * colours back out of the packed atlas. A group is packed when one of its sprites is first looked
 * up, or loaded later, or held by a lease, and it goes away by release or with its last lease. A
 * failed lookup gives a magenta placeholder instead of null, so many checks tell real pictures
 * from placeholders by one pixel.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <tuple>

#include "engine/assets/SpritePages.h"
#include "engine/assets/SpriteStore.h"
#include "engine/core/Dispatcher.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFile.h"
#include "tests/common/TempDir.h"

namespace qv {
namespace {

// The colour is written as it stands, so callers give it premultiplied by its alpha.
Image Filled(int width, int height, std::array<std::uint8_t, 4> rgba) {
    Image image(width, height);
    for (std::size_t i = 0; i < image.pixels.size(); i += 4) std::copy(rgba.begin(), rgba.end(), &image.pixels[i]);
    return image;
}

// Reads the texel that holds `uv`, without filtering. The texture has to be loaded, and `uv` has
// to stay below 1: at 1 the column would be one past the row's end.
std::array<std::uint8_t, 4> PixelAt(const Sprite& sprite, Vec2 uv) {
    const Image* atlas = Textures::Find(sprite.texture);
    const int x = int(uv.x * atlas->width), y = int(uv.y * atlas->height);
    const std::uint8_t* p = atlas->Row(y) + x * 4;
    return {p[0], p[1], p[2], p[3]};
}

class SpriteStoreTest : public testing::Test {
protected:
    void SetUp() override {
        // The scale is shared by the whole process and another test halves it, so it is set afresh
        // here.
        Display::SetPixelScale(1);
        std::filesystem::create_directories(dir.Path() / "ui");
        std::filesystem::create_directories(dir.Path() / "fx");
        // Half the size the index gives for it (16 by 8), so that a sprite's size and its
        // picture's size can be told apart.
        WritePng(Filled(8, 4, {255, 0, 0, 255}), dir.Path() / "ui/red.png");
        WritePng(Filled(12, 12, {0, 0, 255, 255}), dir.Path() / "ui/panel.png");
        // Pixels are premultiplied in memory and straight in the file.
        WritePng(Filled(6, 6, {64, 64, 64, 128}), dir.Path() / "fx/glow.png");
        // "ui/lost" names a file that is never written, and "fx/glow" leaves out border and pivot,
        // so gaps in the index and in the folder are both covered.
        std::ofstream(dir.Path() / "index.json") << R"([
            {"name": "ui/red", "file": "ui/red.png", "width": 16, "height": 8, "border": [0,0,0,0],
             "pivot": [0.5,0.5], "group": "ui"},
            {"name": "ui/panel", "file": "ui/panel.png", "width": 12, "height": 12, "border": [4,3,2,1],
             "pivot": [0.5,0], "group": "ui"},
            {"name": "ui/lost", "file": "ui/lost.png", "width": 10, "height": 10, "group": "ui"},
            {"name": "fx/glow", "file": "fx/glow.png", "width": 6, "height": 6, "group": "fx"}
        ])";
    }

    TempDir dir;
};

// Pages baked at build time hold the group as packing it at run time would, so the game loads them ready; pages that
// are broken are packed anew from the pictures.
TEST_F(SpriteStoreTest, LoadsBakedPagesAsIfPackedAnewAndPacksAgainWhenTheyAreBroken) {
    // Copies the place in the atlas and all the atlas pixels, so a result can be compared byte for
    // byte with that of a later store.
    const auto glowOf = [](SpriteStore& store) {
        const Sprite& glow = *store.Find("fx/glow");
        return std::pair(glow.uv, Textures::Find(glow.texture)->pixels);
    };
    SpriteStore fresh(dir.Path());
    const auto packed = glowOf(fresh);
    EXPECT_FALSE(BakedPagesFolder(dir.Path(), 0.6f)) << "pages are baked for a few window sizes only";
    const auto folder = *BakedPagesFolder(dir.Path(), 1);
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(SpriteStore(dir.Path()).Bake(folder));
    const auto picture = dir.Path() / "fx/glow.png";
    // With its picture moved away, the group can match only if it came from the baked page;
    // packing it again would give a placeholder.
    std::filesystem::rename(picture, dir.Path() / "glow.png");
    SpriteStore ready(dir.Path());
    EXPECT_EQ(glowOf(ready), packed) << "loaded from its page without its picture";
    // The picture has to be back before the page is spoilt, since packing anew reads it.
    std::filesystem::rename(dir.Path() / "glow.png", picture);
    // The stream is a temporary and closes at the end of this statement, so the spoilt page is on
    // disk before the next store looks at it.
    std::ofstream(folder / "fx-0.zst") << "not a page";
    SpriteStore broken(dir.Path());
    EXPECT_EQ(glowOf(broken), packed);
}

TEST_F(SpriteStoreTest, PacksAGroupIntoOneAtlasWhenFirstWanted) {
    SpriteStore store(dir.Path());
    EXPECT_FALSE(store.IsLoaded("ui"));
    // Looking up one sprite loads its whole group; the other group stays unloaded.
    const Sprite* red = store.Find("ui/red");
    const Sprite* panel = store.Find("ui/panel");
    EXPECT_TRUE(store.IsLoaded("ui"));
    EXPECT_FALSE(store.IsLoaded("fx"));
    EXPECT_EQ(store.AtlasCount(), 1);
    EXPECT_EQ(red->texture, panel->texture);
    EXPECT_EQ(red->size, Vec2(16, 8)) << "sizes are the index's, not the file's";
    EXPECT_EQ(panel->pivot, Vec2(0.5f, 0));
    // The index gives [4,3,2,1]: left comes first and bottom last.
    EXPECT_EQ(panel->border.left, 4);
    EXPECT_EQ(panel->border.bottom, 1);
    const Image* atlas = Textures::Find(red->texture);
    ASSERT_TRUE(atlas);
    // In the atlas the sprite takes its file's 8 pixels, not the 16 of its size.
    EXPECT_FLOAT_EQ(red->uv.width * atlas->width, 8);
    EXPECT_EQ(PixelAt(*red, red->uv.Center()), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Filtering at the edge reads a repeat of the edge, not a neighbour.
    const Vec2 texel{1.0f / atlas->width, 1.0f / atlas->height};
    // One texel out from the corner on both axes, so the repeated edge has to reach around corners
    // too.
    EXPECT_EQ(PixelAt(*red, red->uv.Min() - texel), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
    // Max() is the end of the last pixel, so half a texel further is the middle of the first
    // repeated one.
    EXPECT_EQ(PixelAt(*panel, panel->uv.Max() + texel * 0.5f), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

TEST_F(SpriteStoreTest, AveragesPicturesDownToASmallWindowsPixels) {
    // Set before the store is made and put back once both sprites are packed; their places in the
    // atlas do not change with it afterwards.
    Display::SetPixelScale(0.5f);
    SpriteStore store(dir.Path());
    const Sprite* panel = store.Find("ui/panel");
    const Sprite* red = store.Find("ui/red");
    Display::SetPixelScale(1);
    const Image* atlas = Textures::Find(panel->texture);
    // The panel's size of 12 at scale 0.5 needs 6 pixels and its file has 12, so it is averaged
    // down. Red's 16 needs 8, which is just what its file has.
    EXPECT_FLOAT_EQ(panel->uv.width * atlas->width, 6) << "12 pixels shown on 6";
    EXPECT_FLOAT_EQ(red->uv.width * atlas->width, 8) << "baked at half its size, it stays";
    EXPECT_EQ(panel->size, Vec2(12, 12));
    EXPECT_EQ(PixelAt(*panel, panel->uv.Center()), (std::array<std::uint8_t, 4>{0, 0, 255, 255}));
}

TEST(Shrunk, AveragesTheAreaEachPixelCovers) {
    Image row(3, 1);
    const std::uint8_t grey[] = {0, 255, 0};
    // The same value goes into all four channels, so reading any one of them is enough.
    for (int x = 0; x < 3; ++x) std::fill_n(row.Row(0) + x * 4, 4, grey[x]);
    const Image half = Shrunk(row, 2, 1);
    ASSERT_EQ(half.width, 2);
    // Each new pixel covers 1.5 old ones: a whole black one and half of the white one, (0 + 127.5)
    // / 1.5 = 85. The second mirrors the first.
    EXPECT_EQ(half.pixels[0], 85);
    EXPECT_EQ(half.pixels[4], 85);
    Image square(2, 2);
    const std::uint8_t corners[] = {0, 255, 255, 0};
    for (int i = 0; i < 4; ++i) std::fill_n(square.pixels.data() + i * 4, 4, corners[i]);
    // The mean of two black and two white pixels is 127.5, which rounds up.
    EXPECT_EQ(Shrunk(square, 1, 1).pixels[0], 128);
    // Nine columns are asked of a picture with two, so the width stays, while the height still
    // goes from 4 to 1. A plain colour must come through the averaging unchanged.
    const Image tall = Shrunk(Filled(2, 4, {10, 20, 30, 40}), 9, 1);
    EXPECT_EQ(tall.width, 2) << "never larger";
    EXPECT_EQ(tall.height, 1);
    EXPECT_EQ(tall.pixels[2], 30);
}

TEST_F(SpriteStoreTest, UnknownNamesAndMissingFilesGiveAPlaceholderAndAreReportedOnce) {
    SpriteStore store(dir.Path());
    const Sprite* unknown = store.Find("ui/nothing");
    ASSERT_TRUE(unknown);
    // The second lookup gives the same sprite and adds no second entry to the list of names.
    EXPECT_EQ(unknown, store.Find("ui/nothing"));
    EXPECT_EQ(store.MissingNames(), std::vector<std::string>{"ui/nothing"});
    EXPECT_FALSE(store.Contains("ui/nothing"));
    EXPECT_EQ(PixelAt(*unknown, unknown->uv.Center()), (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    // A file the index names but the folder lacks leaves the rest of the group whole.
    const Sprite* lost = store.Find("ui/lost");
    EXPECT_EQ(PixelAt(*lost, lost->uv.Center()), (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    EXPECT_EQ(PixelAt(*store.Find("ui/red"), store.Find("ui/red")->uv.Center())[0], 255);

    // An index cut off in the middle: the store still opens, and a lookup still gives a sprite to
    // draw.
    std::ofstream(dir.Path() / "index.json") << "[{\"name\": ";
    SpriteStore broken(dir.Path());
    EXPECT_TRUE(broken.Find("ui/red"));
    // The first entry has no file and no height, so it is dropped alone and the one after it is
    // kept.
    std::ofstream(dir.Path() / "index.json")
        << R"([{"name": "ui/red", "width": 8}, {"name": "ui/panel", "file": "ui/panel.png", "width": 12, "height": 12}])";
    SpriteStore partly(dir.Path());
    EXPECT_FALSE(partly.Contains("ui/red"));
    EXPECT_TRUE(partly.Contains("ui/panel"));
}

TEST_F(SpriteStoreTest, ReleasesAGroupAndLoadsItAgainLaterOrOnDemand) {
    SpriteStore store(dir.Path());
    const TextureId first = store.Find("ui/red")->texture;
    EXPECT_TRUE(store.ReleaseGroup("ui"));
    // Nothing is loaded any more, so there is nothing to release and the answer is false.
    EXPECT_FALSE(store.ReleaseGroup("ui"));
    EXPECT_FALSE(Textures::Find(first));
    EXPECT_FALSE(store.IsLoaded("ui"));
    // A lookup after the release packs the group again.
    EXPECT_TRUE(Textures::Find(store.Find("ui/red")->texture));

    std::vector<bool> results;
    store.LoadGroupLater("fx", [&](bool loaded) { results.push_back(loaded); });
    // A group the index does not know still gets its callback, with false, so a caller waiting for
    // it is not left hanging.
    store.LoadGroupLater("nothing", [&](bool loaded) { results.push_back(loaded); });
    EXPECT_FALSE(store.IsLoaded("fx")) << "not before the next frame";
    // Plays the part of the next frame, in which the queued loads run in the order they were asked
    // for.
    Dispatcher::RunPending();
    EXPECT_TRUE(store.IsLoaded("fx"));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    const Sprite* glow = store.Find("fx/glow");
    // The file holds straight colour, 64 * 255 / 128, about 127 or 128; multiplied by the alpha
    // again, either one rounds back to 64.
    EXPECT_EQ(PixelAt(*glow, glow->uv.Center()), (std::array<std::uint8_t, 4>{64, 64, 64, 128}));
}

// A leased group stays while any lease lives, whatever else releases it, and its texture is freed with the last
// lease; a lease that outlives its store, or an empty one, does nothing.
TEST_F(SpriteStoreTest, ALeasedGroupGoesWithItsLastLease) {
    // Held by pointer so that the store can be destroyed while a lease on it still exists.
    auto store = std::make_unique<SpriteStore>(dir.Path());
    SpriteLease first = store->Lease("ui");
    ASSERT_TRUE(store->IsLoaded("ui"));
    const TextureId atlas = store->Find("ui/red")->texture;
    SpriteLease second = store->Lease("ui");
    // Moving hands the hold over and leaves `first` empty, so the count stays at 2 and does not
    // become 3.
    SpriteLease moved = std::move(first);
    EXPECT_FALSE(first.Holds());
    EXPECT_EQ(store->LeaseCount("ui"), 2);
    EXPECT_FALSE(store->ReleaseGroup("ui")) << "a leased group is not released from under its holders";
    second.Release();
    EXPECT_TRUE(Textures::Find(atlas)) << "one lease still holds it";
    // Assigning an empty lease gives up what `moved` held. It was the last one, so the group and
    // its texture go at once.
    moved = SpriteLease();
    EXPECT_FALSE(store->IsLoaded("ui"));
    EXPECT_FALSE(Textures::Find(atlas));
    EXPECT_FALSE(store->IsLoaded("fx"));

    EXPECT_FALSE(store->Lease("nothing").Holds());
    SpriteLease outliving = store->Lease("fx");
    // The lease must notice that its store is gone: releasing it afterwards may not reach into the
    // destroyed store.
    store.reset();
    outliving.Release();
    EXPECT_FALSE(outliving.Holds());
}

// What shows a group keeps its sprite while the group is away, drawn as the placeholder, and draws its own picture
// again once the group is leased back.
TEST_F(SpriteStoreTest, AGroupLeasedAgainDrawsItsPicturesAgain) {
    SpriteStore store(dir.Path());
    const Sprite* red = store.Find("ui/red");
    SpriteLease lease = store.Lease("ui");
    const Rect uv = red->uv;
    // The lookup above had loaded the group before it was leased, yet the end of the last lease
    // still unloads it.
    lease.Release();
    ASSERT_FALSE(store.IsLoaded("ui"));
    // Read through the same pointer as before: the sprite object stays where it is and its texture
    // and place are changed to the placeholder's.
    EXPECT_EQ(PixelAt(*red, red->uv.Center()), (std::array<std::uint8_t, 4>{255, 0, 255, 255}));
    lease = store.Lease("ui");
    // The address must be unchanged, because whoever draws the sprite keeps the pointer and does
    // not look it up again.
    EXPECT_EQ(store.Find("ui/red"), red);
    EXPECT_EQ(std::tie(red->uv.x, red->uv.y, red->uv.width, red->uv.height), std::tie(uv.x, uv.y, uv.width, uv.height));
    EXPECT_EQ(PixelAt(*red, red->uv.Center()), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
}

// A screen drawn from a group should cost one draw call: a group that overflows a square page takes one taller page
// rather than a second page.
TEST(SpriteStoreAtlas, AGroupTooBigForASquarePageGoesOnOneTallPage) {
    Display::SetPixelScale(1);
    TempDir dir;
    std::filesystem::create_directories(dir.Path() / "big");
    std::string index = "[";
    for (int i = 0; i < 3; ++i) {
        const std::string name = "big/plate" + std::to_string(i);
        // Two plates side by side would need 2400 pixels, more than the page's width of 2048, so
        // the three must stand one above the other.
        WritePng(Filled(1200, 1200, {0, 200, 0, 255}), dir.Path() / (name + ".png"));
        index += (i ? "," : "") + std::string(R"({"name": ")") + name + R"(", "file": ")" + name +
                 R"(.png", "width": 1200, "height": 1200, "group": "big"})";
    }
    std::ofstream(dir.Path() / "index.json") << index << "]";
    SpriteStore store(dir.Path());
    const Sprite* first = store.Find("big/plate0");
    EXPECT_EQ(store.AtlasCount(), 1);
    EXPECT_EQ(store.Find("big/plate2")->texture, first->texture);
    const Image* atlas = Textures::Find(first->texture);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->width, 2048);
    // Three plates take 3600 rows, more than a square of 2048 has; the bound is a lower one, as
    // the page may be taller than its pictures.
    EXPECT_GE(atlas->height, 3 * 1200);
    // The middle plate is checked for its colour too, since sharing a texture does not show that
    // the pixels were copied to the right place.
    const Sprite& middle = *store.Find("big/plate1");
    EXPECT_EQ(PixelAt(middle, {middle.uv.x + middle.uv.width / 2, middle.uv.y + middle.uv.height / 2}),
              (std::array<std::uint8_t, 4>{0, 200, 0, 255}));
}

}  // namespace
}  // namespace qv
