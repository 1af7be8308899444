#include <gtest/gtest.h>

#include "engine/text/Fonts.h"
#include "engine/text/TextLayout.h"
#include "tests/engine/TestFonts.h"

namespace qv {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    // Also puts the raster scale back to 1 before each test, so a test may leave it at 0.5 without
    // disturbing the next.
    void SetUp() override { UseTestFonts(); }

    static TextStyle Style(float size = 40) {
        TextStyle style;
        style.size = size;
        return style;
    }

    /// The box around every quad.
    static Rect Ink(const TextLayout& layout) {
        // The extremes are swapped so that the first quad replaces both. A layout without quads
        // would give an inside-out box, so callers pass text with visible glyphs.
        Vec2 min(1e9f), max(-1e9f);
        for (const GlyphQuad& quad : layout.quads) {
            min = glm::min(min, quad.rect.Min());
            max = glm::max(max, quad.rect.Max());
        }
        return Rect::Between(min, max);
    }
};

TEST_F(TextLayoutTest, WrapsAtSpacesAndBreaksWordsLongerThanTheBox) {
    TextStyle style = Style();
    style.wrap = true;
    // A box height of 0 sets no limit, so the lines may run on downwards without counting as
    // overflow.
    const TextLayout words = LayoutText("alpha beta gamma delta epsilon", style, {300, 0});
    EXPECT_GE(words.lineCount, 2);
    EXPECT_LE(words.size.x, 300);
    EXPECT_GE(Ink(words).x, 0);
    EXPECT_LE(Ink(words).Max().x, 301);
    EXPECT_GT(words.preferredSize.x, 300) << "the preferred size knows no box";
    // Line spacing applies only between lines and the last one adds its bare font size: three
    // lines would measure 2 * 40 * lineSpacing + 40.
    EXPECT_FLOAT_EQ(words.size.y, 40 * style.lineSpacing * (words.lineCount - 1) + 40);
    EXPECT_FALSE(words.overflowed);

    const TextLayout word = LayoutText("Supercalifragilistic", style, {150, 0});
    EXPECT_GE(word.lineCount, 2);
    EXPECT_LE(word.size.x, 150);
    EXPECT_EQ(word.quads.size(), 20u) << "no letter is lost at a break";

    style.wrap = false;
    // The empty line between the two breaks counts as a line of its own.
    const TextLayout lines = LayoutText("one\ntwo\n\nfour", style, {0, 0});
    EXPECT_EQ(lines.lineCount, 4);
    EXPECT_EQ(lines.preferredSize, lines.size);
}

TEST_F(TextLayoutTest, AlignsLinesInTheBoxWithTheBaselineBelowTheMiddle) {
    struct Case {
        HAlign align;
        VAlign valign;
        // A negative edge means that this edge is not checked for the case.
        float expectedLeft, expectedRight, baseline;
    };
    // A box of 600 x 200; "H" sits on the baseline with no side bearing to speak of.
    const Case cases[] = {
        {HAlign::Left, VAlign::Top, 0, -1, 200 - 20 - 0.335f * 40},
        {HAlign::Right, VAlign::Middle, -1, 600, 100 - 0.335f * 40},
        {HAlign::Center, VAlign::Bottom, -1, -1, 20 - 0.335f * 40},
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.align = c.align;
        style.valign = c.valign;
        const TextLayout layout = LayoutText("HH", style, {600, 200});
        const Rect ink = Ink(layout);
        if (c.expectedLeft >= 0) {
            EXPECT_NEAR(ink.x, c.expectedLeft, 5);
        }
        if (c.expectedRight >= 0) {
            EXPECT_NEAR(ink.Max().x, c.expectedRight, 5);
        }
        if (c.align == HAlign::Center) {
            EXPECT_NEAR(ink.Center().x, 300, 2);
        }
        EXPECT_NEAR(ink.y, c.baseline, 1) << int(c.valign);
    }
    // With no box, the anchor is the origin.
    const TextLayout free = LayoutText("HH", Style(), {0, 0});
    EXPECT_NEAR(Ink(free).Center().x, 0, 2);
}

TEST_F(TextLayoutTest, ShrinksToTheLargestSizeThatFitsButNotBelowTheMinimum) {
    TextStyle style = Style(60);
    style.shrinkToFit = true;
    style.minSize = 10;
    const char* title = "A long title that cannot fit";
    // One line is as tall as its font size, so size 60 just fits the height of 60 and it is the
    // width that forces the title to shrink.
    const TextLayout shrunk = LayoutText(title, style, {300, 60});
    EXPECT_LT(shrunk.fontSize, 60);
    EXPECT_FALSE(shrunk.overflowed);
    EXPECT_LE(shrunk.size.x, 300);
    // This style does not shrink, so the title is laid out at exactly one unit more and must
    // overflow. That pins the result to the largest fitting size, to within one unit.
    TextStyle larger = Style(shrunk.fontSize + 1);
    EXPECT_TRUE(LayoutText(title, larger, {300, 60}).overflowed) << "one size up would not fit";

    style.wrap = true;
    // The box is taller here as well, since 60 would leave no room for a second line at a larger
    // size.
    const TextLayout wrapped = LayoutText(title, style, {300, 130});
    EXPECT_GT(wrapped.fontSize, shrunk.fontSize) << "wrapping lets it stay larger";
    EXPECT_GE(wrapped.lineCount, 2);
    EXPECT_FALSE(wrapped.overflowed);

    // The height of 200 has room for several lines, yet the word must stay in one piece: breaking
    // inside a word is no substitute for a smaller size while shrinking can still make it fit.
    const TextLayout word = LayoutText("Supercalifragilistic", style, {300, 200});
    EXPECT_LT(word.fontSize, 60);
    EXPECT_EQ(word.lineCount, 1) << "a word shrinks before it is cut";

    style.wrap = false;
    style.minSize = 40;
    // At the minimum the shrinking stops, and the text is laid out at 40 and flagged as
    // overflowing.
    const TextLayout floor = LayoutText(title, style, {300, 60});
    EXPECT_EQ(floor.fontSize, 40);
    EXPECT_TRUE(floor.overflowed);
    EXPECT_EQ(LayoutText("Fits", style, {300, 60}).fontSize, 60);
}

TEST_F(TextLayoutTest, ReadsMarkupAndShowsWhatIsNotMarkupAsText) {
    struct Case {
        const char* text;
        bool markup;
        std::size_t glyphs;
        bool broken;
    };
    // A tag that is accepted leaves no quads, even if it is never closed. One with an unknown
    // colour, a negative size, no closing bracket or no matching opening tag is shown letter by
    // letter and flagged: "<color=nope>" has 12 characters, plus the x makes 13. Loose angle
    // brackets, as in "a < b > c", are plain text and raise no flag.
    const Case cases[] = {
        {"<color=#ff0000>R</color>G", true, 2, false},
        {"<color=\"#44ee7cff\">x", true, 1, false},
        {"<color=lightblue><b>T</b></color>", true, 1, false},
        {"<size=50%>a</size>", true, 1, false},
        {"<color=nope>x", true, 13, true},
        {"</b>x", true, 5, true},
        {"<size=12", true, 8, true},
        {"<size=-3>x", true, 10, true},
        {"a < b > c", true, 5, false},
        {"<b>x</b>", false, 8, false},
    };
    for (const Case& c : cases) {
        TextStyle style = Style();
        style.markup = c.markup;
        const TextLayout layout = LayoutText(c.text, style, {0, 0});
        EXPECT_EQ(layout.quads.size(), c.glyphs) << c.text;
        EXPECT_EQ(layout.brokenMarkup, c.broken) << c.text;
    }
    const TextLayout colored = LayoutText("<color=#ff0000>R</color>G", Style(), {0, 0});
    EXPECT_EQ(colored.quads[0].color, Color::Hex(0xff0000));
    EXPECT_EQ(colored.quads[1].color, Color::White);

    const TextLayout sized = LayoutText("<size=80>H</size>H", Style(), {0, 0});
    EXPECT_NEAR(sized.quads[0].rect.height, 2 * sized.quads[1].rect.height, 2);
    // The line takes its height from the tallest size in it, 80, not from the style's 40.
    EXPECT_EQ(sized.size.y, 80);

    const float plain = LayoutText("WIDE", Style(), {0, 0}).size.x;
    const float bold = LayoutText("<b>WIDE</b>", Style(), {0, 0}).size.x;
    EXPECT_GT(bold, plain) << "bold takes the heavier weight";
}

TEST_F(TextLayoutTest, FallsBackForMissingGlyphsAndReportsThoseNoFontHas) {
    struct Case {
        const char* text;
        bool missing;
    };
    // The literal with \xff is split because b is a hex digit and would otherwise be read as part
    // of the escape. That byte cannot occur in UTF-8 and becomes a replacement character that the
    // fonts have, so nothing is reported missing. The last case is well-formed UTF-8 for a
    // character that none of the fonts has.
    const Case cases[] = {
        {"₺100 İĞŞ çöü", false},
        {"Жж", false},
        {"a\xff"
         "b",
         false},
        {"\xe6\xbc\xa2", true},
    };
    for (const Case& c : cases) {
        const TextLayout layout = LayoutText(c.text, Style(), {0, 0});
        EXPECT_EQ(layout.missingGlyph, c.missing) << c.text;
    }
    EXPECT_EQ(LayoutText("a\xff"
                         "b",
                         Style(), {0, 0})
                  .quads.size(),
              3u)
        << "broken UTF-8 shows U+FFFD";
}

TEST_F(TextLayoutTest, DrawsShadowsThenOutlinesThenFillsFromOneAtlas) {
    TextStyle style = Style();
    style.weight = FontWeight::Black;
    style.outline = 0.15f;
    style.outlineColor = Color::Hex(0x0f0b25);
    style.shadow = {0, -2.8f};
    style.shadowColor = Color::Black;
    const TextLayout layout = LayoutText("Hi <b>there</b>", style, {0, 0});
    // Seven visible glyphs in three layers make 21 quads. The check is fatal because the lines
    // below index up to the last of them.
    ASSERT_EQ(layout.quads.size(), 21u);
    // The quads are ordered by layer first: 0 is the shadow, 1 the outline, 2 the fill. Drawn in
    // this order, no glyph's outline covers a neighbour's fill.
    const auto quad = [&](int layer, int glyph) { return layout.quads[layer * 7 + glyph]; };
    EXPECT_EQ(quad(0, 0).color, Color::Black);
    EXPECT_EQ(quad(1, 0).color, style.outlineColor);
    EXPECT_EQ(quad(2, 0).color, Color::White);
    // The stroke grows the glyph by half its width on each side.
    EXPECT_NEAR(quad(1, 0).rect.width - quad(2, 0).rect.width, 40 * 0.15f, 1.5f);
    // The shadow copies the outlined shape, not the bare fill, and a negative y moves it down.
    EXPECT_NEAR(quad(0, 0).rect.y, quad(1, 0).rect.y - 2.8f, 0.01f);
    for (const GlyphQuad& q : layout.quads) EXPECT_EQ(q.texture, layout.quads[0].texture);
}

TEST_F(TextLayoutTest, UprightGlyphsLandOnWholeWindowPixels) {
    // Must come before LayoutText, as a layout made for another scale would be stale. At 0.5 one
    // window pixel spans two layout units, so a snapped position is a multiple of 2, which is why
    // the checks below halve it.
    Fonts::SetRasterScale(0.5f);
    const TextLayout layout = LayoutText("Snap to it", Style(37), {0, 0});
    DrawList upright, scaled;
    DrawText(upright, layout, Affine::Translate({10.3f, 20.7f}));
    for (const Vertex& v : upright.Vertices()) {
        EXPECT_FLOAT_EQ(v.position.x / 2, std::round(v.position.x / 2));
        EXPECT_FLOAT_EQ(v.position.y / 2, std::round(v.position.y / 2));
    }
    // Under a scale the vertices must be the plain transform of the quad with no rounding, since
    // snapping would make an animated label jitter.
    DrawText(scaled, layout, Affine::Translate({10.3f, 20.7f}) * Affine::Scale(1.1f));
    EXPECT_EQ(scaled.Vertices()[0].position,
              (Affine::Translate({10.3f, 20.7f}) * Affine::Scale(1.1f)).Apply(layout.quads[0].rect.Min()))
        << "a growing label moves smoothly";
}

TEST_F(TextLayoutTest, LayoutDoesNotDependOnTheRasterScaleAndUpperCases) {
    const TextStyle style = Style(44);
    const TextLayout sharp = LayoutText("Quorvex arena", style, {0, 0});
    Fonts::SetRasterScale(0.5f);
    EXPECT_TRUE(IsStale(sharp)) << "its glyphs went with the old resolution";
    const TextLayout half = LayoutText("Quorvex arena", style, {0, 0});
    EXPECT_FALSE(IsStale(half));
    // The measured size must match exactly, whereas the quads may differ by up to one coarse
    // pixel, which is two units here.
    EXPECT_EQ(sharp.preferredSize, half.preferredSize);
    EXPECT_NEAR(sharp.quads[0].rect.height, half.quads[0].rect.height, 2);

    TextStyle upper = style;
    upper.upperCase = true;
    // The sample covers letters beyond ASCII but has no i, whose capital depends on the switch
    // tested next.
    EXPECT_EQ(LayoutText("arena ğüş", upper, {0, 0}).size, LayoutText("ARENA ĞÜŞ", style, {0, 0}).size);
}

TEST_F(TextLayoutTest, UpperCasesTheLetterIByTheLanguagesRule) {
    TextStyle upper = Style(44);
    upper.upperCase = true;
    // Returns the quads by value, because the layout they belong to is gone at the end of the
    // statement.
    const auto glyphs = [&](std::string_view text, const TextStyle& s) { return LayoutText(text, s, {0, 0}).quads; };
    const TextStyle plain = Style(44);
    // The dotted capital stands taller than the plain one, so the two layouts differ in their quads.
    EXPECT_EQ(glyphs("dikkat", upper).size(), glyphs("DIKKAT", plain).size());
    // Quad 1 is the first i of the word, the letter whose capital the switch changes.
    EXPECT_EQ(glyphs("dikkat", upper)[1].rect.height, glyphs("DIKKAT", plain)[1].rect.height);
    SetDottedCapitalI(true);
    EXPECT_EQ(glyphs("dikkat", upper)[1].rect.height, glyphs("DİKKAT", plain)[1].rect.height);
    EXPECT_NE(glyphs("dikkat", upper)[1].rect.height, glyphs("DIKKAT", plain)[1].rect.height);
    // SetUp does not reset this switch, so it has to be put back here. The EXPECT checks above do
    // not leave the function when they fail, so this line is still reached.
    SetDottedCapitalI(false);
}

}  // namespace
}  // namespace qv
