/*
 * Checks the text, number, layout and count-up helpers against a running engine. The casing and
 * number tests first wake QVLocalizationManager in a language, because the helpers take no culture
 * argument and follow the one set there. The label tests advance time with Run and look at an
 * animation in its middle and after its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "tests/frame/FrameFixture.h"

namespace qv::testing {
namespace {

using namespace ExtensionMethods;

class ExtensionMethodsTest : public FrameTest {};

TEST_F(ExtensionMethodsTest, CapitalisesEachWordAndKeepsTheSpacing) {
    QVLocalizationManager::Instance()->WakeUp("en_US");
    // The tail of a word is lowered as well as its first letter raised, so GOALS becomes Goals,
    // and a leading space does not use up the capital.
    EXPECT_EQ(ToQVCapital("score  ten GOALS"), "Score  Ten Goals");
    EXPECT_EQ(ToQVCapital(""), "");
    EXPECT_EQ(ToQVCapital(" lead"), " Lead");
    EXPECT_EQ(ToQVUpper("win"), "WIN");
}

TEST_F(ExtensionMethodsTest, TrimsUnicodeWhiteSpaceAtBothEndsAndKeepsTheMiddle) {
    // In the last row E3 80 is the start of U+3000, which needs a third byte, so it counts as text
    // and protects the space before it.
    const std::pair<std::string, std::string> cases[] = {
        {" \t Kite \n", "Kite"},
        {"\u00A0\u3000Kite\u2003\u00A0", "Kite"},
        {"\u3000\u00A0 \u2009", ""},
        {"", ""},
        {"neon \u00A0 striker", "neon \u00A0 striker"},
        {" Öz\u3000", "Öz"},
        // A broken byte is no space: it stays where it is, and so does what follows it.
        {"\xC3 Kite ", "\xC3 Kite"},
        {" Kite \xE3\x80", "Kite \xE3\x80"},
    };
    for (const auto& [text, trimmed] : cases) EXPECT_EQ(TrimWhiteSpace(text), trimmed) << text;
}

TEST_F(ExtensionMethodsTest, CasesByTheTurkishRules) {
    QVLocalizationManager::Instance()->WakeUp("tr_TR");
    // Turkish pairs i with İ and ı with I, so one word list can need both capitals: the i of işler
    // gives İ, the ı of kazanılan gives I.
    EXPECT_EQ(ToQVUpper("kazanılan işler"), "KAZANILAN İŞLER");
    EXPECT_EQ(ToQVCapital("ilk İSTANBUL ışığı"), "İlk İstanbul Işığı");
}

TEST_F(ExtensionMethodsTest, WritesNumbersAsThePlayersCultureDoes) {
    const struct {
        const char* language;
        const char* short1500;
        const char* short12345;
        const char* percent;
        const char* grouped;
    } cases[] = {
        {"en_US", "1.5K", "12.3K", "64%", "-1,234,567"},
        {"tr_TR", "1,5K", "12,3K", "%64", "-1.234.567"},
    };
    for (const auto& c : cases) {
        QVLocalizationManager::Instance()->WakeUp(c.language);
        // Short amounts show one decimal, so 12345 becomes 12.3K. Below 1000 neither suffix nor
        // separator applies, which is why 999 reads the same in both languages.
        EXPECT_EQ(QVConstants::FormatGameCurrency(1500), c.short1500) << c.language;
        EXPECT_EQ(QVConstants::FormatGameCurrency(12345), c.short12345) << c.language;
        EXPECT_EQ(QVConstants::FormatGameCurrency(999), "999") << c.language;
        EXPECT_EQ(QVConstants::FormatPercent(64), c.percent) << c.language;
        EXPECT_EQ(QVConstants::FormatGrouped(-1234567), c.grouped) << c.language;
        EXPECT_EQ(QVConstants::FormatGrouped(999), "999") << c.language;
    }
}

TEST_F(ExtensionMethodsTest, MovesOneEdgeAndKeepsTheOther) {
    Node& parent = engine->AddScene("screen");
    parent.SetSize({1000, 1000});
    Node& rect = parent.AddChild("rect");
    rect.Stretch(Insets{10, 20, 30, 40});
    SetLeft(rect, 100);
    SetTop(rect, 50);
    // The insets run left, top, right, bottom and y is measured from the lower edge: the rect
    // still starts 40 above the parent's bottom, and its height is 1000 - 40 - 50 = 910.
    const Rect local = rect.ScreenRect();
    EXPECT_FLOAT_EQ(local.x - parent.ScreenRect().x, 100);
    EXPECT_FLOAT_EQ(local.y - parent.ScreenRect().y, 40);
    EXPECT_FLOAT_EQ(local.width, 1000 - 100 - 30);
    EXPECT_FLOAT_EQ(local.height, 1000 - 40 - 50);
    SetRight(rect, 0);
    SetBottom(rect, 0);
    EXPECT_FLOAT_EQ(rect.ScreenRect().width, 900);
    EXPECT_FLOAT_EQ(rect.ScreenRect().height, 950);
}

TEST_F(ExtensionMethodsTest, CountsALabelToItsValueThenCallsBack) {
    QVLocalizationManager::Instance()->WakeUp("en_US");
    Node& screen = engine->AddScene("screen");
    Text& label = screen.AddChild("coins").Add<Text>("1000", TextStyle{});
    bool done = false;
    AnimateTextValue(label, 1000, 2500, true, Color::White, [&] { done = true; });
    // After 30 frames the count is still under way, so the label has its temporary colour and
    // scale. By 1.3 s it must have the colour passed in and scale 1 again.
    Run(0.3f);
    EXPECT_GT(label.GetNode().Scale().x, 1.3f) << "the label pops while it counts";
    EXPECT_EQ(label.Style().color, Color::Hex(0x00ff00));
    Run(1.0f);
    EXPECT_TRUE(done);
    EXPECT_EQ(label.GetText(), "2.5K");
    EXPECT_EQ(label.Style().color, Color::White);
    EXPECT_FLOAT_EQ(label.GetNode().Scale().x, 1);
    EXPECT_GE(std::count_if(sounds.begin(), sounds.end(), [](auto& s) { return s.starts_with("effect"); }), 2);
}

TEST_F(ExtensionMethodsTest, AnEqualCountCallsBackAtOnceAndALostLabelNever) {
    Node& screen = engine->AddScene("screen");
    Text& label = screen.AddChild("coins").Add<Text>("7", TextStyle{});
    bool done = false;
    AnimateTextValue(label, 7, 7, false, Color::White, [&] { done = true; });
    // No frame has run yet, so the callback came from inside AnimateTextValue itself.
    EXPECT_TRUE(done);

    done = false;
    AnimateTextValue(label, 7, 3, false, Color::White, [&] { done = true; });
    Run(0.3f);
    // The count from 7 to 3 is cut off midway and its callback is dropped with the label, so
    // callers can't count on it for work that must happen.
    label.GetNode().Destroy();
    Run(1.0f);
    EXPECT_FALSE(done);
}

}  // namespace
}  // namespace qv::testing
