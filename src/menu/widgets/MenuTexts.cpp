/*
 * Works on UTF-8 text for titles and nicknames: spacing characters apart, upper-casing, and taking
 * an initial. The two casing functions go through ICU with the root locale, so a device set to
 * Turkish still turns "i" into a plain "I".
 */
#include "menu/widgets/MenuTexts.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

namespace qv::menu {

std::string SpacedOut(std::string_view text, std::string_view gap) {
    std::string out;
    // Copies byte by byte; "abc" with a gap of one space becomes "a b c", with nothing after the
    // last character.
    for (std::size_t i = 0; i < text.size(); ++i) {
        out += text[i];
        // A gap wherever the next byte starts a new character.
        if (i + 1 < text.size() && (static_cast<unsigned char>(text[i + 1]) & 0xC0) != 0x80) out += gap;
    }
    return out;
}

std::string InvariantUpper(std::string_view text) {
    std::string cased;
    icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())))
        .toUpper(icu::Locale::getRoot())
        .toUTF8String(cased);
    return cased;
}

std::string Initial(std::string_view nickname) {
    const icu::UnicodeString name =
        icu::UnicodeString::fromUTF8(icu::StringPiece(nickname.data(), static_cast<int32_t>(nickname.size())));
    if (name.isEmpty()) return {};
    std::string first;
    // Upper-casing may lengthen the text: "ß" gives "SS".
    icu::UnicodeString(name.char32At(0)).toUpper(icu::Locale::getRoot()).toUTF8String(first);
    return first;
}

}  // namespace qv::menu
