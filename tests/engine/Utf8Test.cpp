#include <gtest/gtest.h>

#include "engine/text/Utf8.h"

namespace qv {
namespace {

TEST(Utf8, DecodesAndReplacesEachBrokenSequenceOnce) {
    struct Case {
        std::string_view text;
        std::u32string_view expected;
    };
    const Case cases[] = {
        {"Ağ ₺", U"Ağ ₺"},
        {"\xf0\x9f\x98\x80", U"\U0001F600"},
        {"A\xff"
         "B",
         U"A\uFFFDB"},
        {"\xc0\xaf", U"\uFFFD\uFFFD"},    // overlong
        {"\xed\xa0\x80x", U"\uFFFDx"},    // surrogate
        {"\xf4\x90\x80\x80", U"\uFFFD"},  // beyond U+10FFFF
        {"\xe2\x82", U"\uFFFD"},          // cut short at the end
        {"\xe2\x82"
         "A",
         U"\uFFFDA"},                                                    // cut short by a letter
        {std::string_view("a\0b", 3), std::u32string_view(U"a\0b", 3)},  // NUL is a character
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeUtf8(c.text), c.expected) << c.text;
    EXPECT_EQ(EncodeUtf8(U"Ağ ₺\U0001F600"), "Ağ ₺\xf0\x9f\x98\x80");
}

}  // namespace
}  // namespace qv
