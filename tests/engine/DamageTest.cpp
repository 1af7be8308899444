/*
 * Builds pairs of frames as draw lists and checks which screen areas ChangedAreas reports as
 * needing to be redrawn between them. Each test describes a frame as a list of pieces, Frame turns
 * it into a DrawList, and Covers and Touches then ask whether the returned areas take in what
 * changed and stay off what did not. The checks accept areas larger than the change, as long as
 * they keep clear of the still pieces.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Damage.h"
#include "engine/render/DrawList.h"

namespace qv {
namespace {

constexpr Vec2 Screen{1080, 1920};
constexpr TextureId Atlas = 7, Page = 8;

struct Piece {
    TextureId texture = Atlas;
    Rect rect;
    Color color = Color::White;
    std::optional<Rect> clip;
};

// The clip is pushed and popped around its own piece, so it cannot reach the next one.
DrawList Frame(const std::vector<Piece>& pieces) {
    DrawList list;
    for (const Piece& piece : pieces) {
        if (piece.clip) list.PushClip(*piece.clip);
        list.AddQuad(piece.texture, Blend::Normal, Affine::Identity(), piece.rect, {0, 0, 1, 1}, piece.color, 1);
        if (piece.clip) list.PopClip();
    }
    return list;
}

// One area alone must hold both corners. A rectangle covered only by two areas side by side counts
// as not covered, which is stricter than redrawing needs.
bool Covers(const std::vector<Rect>& areas, const Rect& rect) {
    for (const Rect& area : areas)
        if (area.Contains(rect.Min()) && area.Contains(rect.Max())) return true;
    return false;
}

bool Touches(const std::vector<Rect>& areas, const Rect& rect) {
    for (const Rect& area : areas)
        if (area.Overlaps(rect)) return true;
    return false;
}

const std::function<bool(TextureId)> NoneRepainted = [](TextureId) { return false; };

// The three lie far apart in y (200 to 360, 900 to 960, 1700 to 1920), so areas around a changed
// Ball have no reason to reach the other two.
const Rect Header{0, 1700, 1080, 220}, Button{340, 200, 400, 160}, Ball{500, 900, 60, 60};

TEST(Damage, FramesAlikeNeedNothingRedrawn) {
    const std::vector<Piece> pieces{{.rect = Header}, {.rect = Button}, {.texture = Page, .rect = Ball}};
    EXPECT_TRUE(ChangedAreas(Frame(pieces), Frame(pieces), Screen, NoneRepainted).empty());
}

// Each case changes one piece among still ones: the areas cover it where it was and where it is, and leave the still
// pieces out.
TEST(Damage, CoverWhatMovedChangedCameOrWentAndNothingElse) {
    // Overlaps Ball, which spans 500 to 560 across and 900 to 960 up, so the old and new places
    // may come back as one joined area or as two.
    const Rect moved{520, 940, 60, 60};
    struct Case {
        const char* what;
        std::vector<Piece> before, after;
        std::vector<Rect> covered;
    };
    const std::vector<Case> cases{
        {"moved",
         {{.rect = Header}, {.rect = Ball}, {.rect = Button}},
         {{.rect = Header}, {.rect = moved}, {.rect = Button}},
         {Ball, moved}},
        {"faded",
         {{.rect = Header}, {.rect = Ball}, {.rect = Button}},
         {{.rect = Header}, {.rect = Ball, .color = Color::White.WithAlpha(0.5f)}, {.rect = Button}},
         {Ball}},
        {"came",
         {{.rect = Header}, {.rect = Button}},
         {{.rect = Header}, {.texture = Page, .rect = Ball}, {.rect = Button}},
         {Ball}},
        {"went",
         {{.rect = Header}, {.texture = Page, .rect = Ball}, {.rect = Button}},
         {{.rect = Header}, {.rect = Button}},
         {Ball}},
    };
    // In "came", Ball's four corners are added before Button's, so Button's first vertex goes from
    // 4 to 8 although Button itself is the same. Matching pieces by their place in the list would
    // report it as changed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto areas = ChangedAreas(Frame(c.before), Frame(c.after), Screen, NoneRepainted);
        for (const Rect& rect : c.covered) EXPECT_TRUE(Covers(areas, rect));
        EXPECT_FALSE(Touches(areas, Header));
        EXPECT_FALSE(Touches(areas, Button));
    }
}

TEST(Damage, ARepaintedTextureRedrawsWhatItDraws) {
    const std::vector<Piece> pieces{{.rect = Header}, {.texture = Page, .rect = Button}};
    // Both frames are equal, so the callback's answer for Page is the one thing that can cause an
    // area here.
    const auto areas =
        ChangedAreas(Frame(pieces), Frame(pieces), Screen, [](TextureId texture) { return texture == Page; });
    EXPECT_TRUE(Covers(areas, Button));
    EXPECT_FALSE(Touches(areas, Header));
}

TEST(Damage, KeepsInsideTheClipOfWhatChanged) {
    // The clip spans y 400 to 1000. The piece reaches from 300 to 1100 before and from 250 to 1050
    // after, so unclipped areas would stick out at both ends.
    const Rect list{0, 400, 1080, 600};
    const std::vector<Piece> before{{.rect = {100, 300, 200, 800}, .clip = list}};
    const std::vector<Piece> after{{.rect = {100, 250, 200, 800}, .clip = list}};
    const auto areas = ChangedAreas(Frame(before), Frame(after), Screen, NoneRepainted);
    // With no areas the loop below would pass without checking anything.
    ASSERT_FALSE(areas.empty());
    for (const Rect& area : areas) {
        EXPECT_GE(area.y, list.y);
        EXPECT_LE(area.y + area.height, list.y + list.height);
    }
}

TEST(Damage, JoinsScatteredChangesIntoAFewAreasAndMostOfTheScreenIntoAll) {
    std::vector<Piece> before, after;
    for (int i = 0; i < 12; ++i) {
        // The integer division gives four rows of three spots, 400 apart across and 480 apart up,
        // so no two touch.
        const Rect spot{float(i % 3) * 400, float(i / 3) * 480, 40, 40};
        before.push_back({.rect = spot});
        after.push_back({.rect = spot, .color = Color::Black});
    }
    const auto scattered = ChangedAreas(Frame(before), Frame(after), Screen, NoneRepainted);
    EXPECT_LE(scattered.size(), 4u);
    for (const Piece& piece : after) EXPECT_TRUE(Covers(scattered, piece.rect));

    // The old and new places together span y 0 to 1510 of 1920, about 79% of the screen.
    const auto most = ChangedAreas(Frame({{.rect = {0, 0, 1080, 1500}}}), Frame({{.rect = {0, 10, 1080, 1500}}}),
                                   Screen, NoneRepainted);
    ASSERT_EQ(most.size(), 1u);
    EXPECT_EQ(most[0], (Rect{0, 0, Screen.x, Screen.y}));
}

}  // namespace
}  // namespace qv
