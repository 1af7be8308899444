/*
 * A plain colour value with unclamped arithmetic, built from channels, a packed 0xrrggbb number or
 * text.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace qv {

/// Straight (not premultiplied) colour with channels from 0 to 1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
        // 0xffa500 gives 1, 165 / 255 = 0.647 and 0; bits above the lowest 24 are ignored.
        return {(rgb >> 16 & 0xff) / 255.0f, (rgb >> 8 & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
    }
    /// Reads #rgb, #rgba, #rrggbb, #rrggbbaa and a few plain colour names.
    static std::optional<Color> Parse(std::string_view text);

    // Defined below the struct, because a constexpr object of type Color needs the type to be
    // complete.
    static const Color White, Black, Clear;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators work on alpha too, so White + White has 2 in all four channels.
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};

}  // namespace qv
