/*
 * Turns text with bold, colour and size tags into characters that each carry their own style.
 * ParseMarkup walks the text and offers what stands between < and > to the parser, which holds the
 * styles now in force. A tag it accepts leaves the output; anything else stays as plain
 * characters, and marks the text as broken if it is shaped like a tag.
 */
#include "engine/text/Markup.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace qv {
namespace {

/// A few names beyond those every colour knows.
std::optional<Color> ParseColorName(std::string_view value) {
    static constexpr std::pair<std::string_view, std::uint32_t> Extra[] = {
        {"lightblue", 0xADD8E6}, {"cyan", 0x00FFFF},   {"magenta", 0xFF00FF}, {"purple", 0xA020F0},
        {"lime", 0x00FF00},      {"brown", 0xA52A2A},  {"gray", 0x808080},    {"darkblue", 0x0000A0},
        {"navy", 0x000080},      {"maroon", 0x800000}, {"olive", 0x808000},   {"teal", 0x008080},
    };
    if (auto parsed = Color::Parse(value)) return parsed;
    for (const auto& [name, rgb] : Extra) {
        if (name == value) return Color::Hex(rgb);
    }
    return std::nullopt;
}

std::string_view Unquoted(std::string_view value) {
    // Two characters at least, so that a lone quote is not taken for both ends of a pair.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front()) {
        return value.substr(1, value.size() - 2);
    }
    return value;
}

std::optional<float> ParseSize(std::string_view value, float current) {
    const bool percent = value.ends_with('%');
    if (percent) value.remove_suffix(1);
    float number = 0;
    const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
    // The whole value must be a number, so "12px" is refused; `!(number > 0)` also catches NaN.
    // The limit of 1000 applies to the number as written, before any percentage.
    if (error != std::errc() || end != value.data() + value.size() || !(number > 0) || number > 1000) {
        return std::nullopt;
    }
    return percent ? current * number / 100 : number;
}

// Each kind of tag closes on its own, so bold may end inside a colour that began within it.
class Parser {
public:
    Parser(Color color, float size) : colors{color}, sizes{size} {}

    /// Applies the tag between < and >; false when it is not one.
    bool Apply(std::string_view tag) {
        if (tag == "b") return ++bold, true;
        if (tag == "/b") return Close(bold);
        if (tag == "/color") return Pop(colors);
        if (tag == "/size") return Pop(sizes);
        if (tag.starts_with("color=")) {
            const auto color = ParseColorName(Unquoted(tag.substr(6)));
            if (color) colors.push_back(*color);
            return color.has_value();
        }
        if (tag.starts_with("size=")) {
            // A percentage is of the size in force: 50% inside 50% of 40 gives 10.
            const auto size = ParseSize(Unquoted(tag.substr(5)), sizes.back());
            if (size) sizes.push_back(*size);
            return size.has_value();
        }
        return false;
    }

    StyledChar Styled(char32_t code) const { return {code, colors.back(), sizes.back(), bold > 0}; }

private:
    template <class T>
    static bool Pop(std::vector<T>& stack) {
        // The bottom entry is the label's base style and is never popped, so back() has a value
        // and a stray closer is refused.
        if (stack.size() < 2) return false;
        stack.pop_back();
        return true;
    }
    static bool Close(int& depth) {
        if (depth == 0) return false;
        --depth;
        return true;
    }

    std::vector<Color> colors;
    std::vector<float> sizes;
    // A count, so nested bold tags need as many closers.
    int bold = 0;
};

/// Whether `tag` (between < and >) has the shape of a tag: a name, perhaps a closer, perhaps a value.
bool LooksLikeTag(std::u32string_view tag) {
    // Names are lower-case letters only: "color=zzz" and "/foo" pass, while "3" and " y" do not,
    // so "<3" is ordinary text.
    std::size_t i = tag.starts_with(U'/') ? 1 : 0;
    const std::size_t nameStart = i;
    while (i < tag.size() && tag[i] >= U'a' && tag[i] <= U'z') ++i;
    return i > nameStart && (i == tag.size() || tag[i] == U'=' || tag[i] == U' ');
}

}  // namespace

StyledText ParseMarkup(std::u32string_view text, Color color, float size, bool markup) {
    StyledText styled;
    styled.chars.reserve(text.size());
    Parser parser(color, size);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (markup && text[i] == U'<') {
            // Stops at either bracket: in "<<b>" the first < meets another, stays as text, and the
            // second opens the tag. With no bracket left, the rest of the text is judged as an
            // unclosed tag.
            const std::size_t close = text.find_first_of(U"<>", i + 1);
            if (close != std::u32string_view::npos && text[close] == U'>') {
                const std::u32string_view tag = text.substr(i + 1, close - i - 1);
                if (tag.size() <= 64 && parser.Apply(EncodeUtf8(tag))) {
                    // The loop's own step then moves past the >.
                    i = close;
                    continue;
                }
                if (LooksLikeTag(tag)) styled.broken = true;
            } else if (LooksLikeTag(text.substr(i + 1, std::min<std::size_t>(close, text.size()) - i - 1))) {
                styled.broken = true;
            }
        }
        styled.chars.push_back(parser.Styled(text[i]));
    }
    return styled;
}

}  // namespace qv
