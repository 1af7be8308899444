/*
 * Reads colour text: after a leading # come hex digits, and anything else must match a listed name
 * exactly, in lower case.
 */
#include "engine/core/Color.h"

#include <array>
#include <charconv>
#include <utility>

namespace qv {
namespace {

constexpr std::pair<std::string_view, std::uint32_t> NamedColors[] = {
    {"black", 0x000000}, {"white", 0xffffff},  {"red", 0xff0000},    {"green", 0x008000},
    {"blue", 0x0000ff},  {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080},
};

std::optional<Color> ParseHexDigits(std::string_view digits) {
    const size_t count = digits.size();
    if (count != 3 && count != 4 && count != 6 && count != 8) return std::nullopt;
    const size_t width = count <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has only three or six digits.
    std::array<float, 4> channels{0, 0, 0, 1};
    for (size_t i = 0; i * width < count; ++i) {
        const char* first = digits.data() + i * width;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so stopping short rejects the
        // text.
        if (std::from_chars(first, first + width, value, 16).ptr != first + width) return std::nullopt;
        // A single digit is a share of 15: #f80 gives 1, 0.533 and 0.
        channels[i] = value / (width == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (text.starts_with('#')) return ParseHexDigits(text.substr(1));
    for (const auto& [name, rgb] : NamedColors) {
        if (name == text) return Hex(rgb);
    }
    return std::nullopt;
}

}  // namespace qv
