#pragma once

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qv {

using Vec2 = glm::vec2;

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;

constexpr float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

/// Not clamped: easing curves overshoot.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Halves go to the even neighbour. Values beyond the range of int saturate, and NaN gives 0.
inline int RoundToInt(double value) {
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp(std::nearbyint(value), -2147483648.0, 2147483647.0));
}

/// The direction of `v` in degrees, counter-clockwise from +x.
inline float AngleOf(Vec2 v) {
    return std::atan2(v.y, v.x) * Rad2Deg;
}

inline Vec2 DirectionOf(float degrees) {
    return {std::cos(degrees * Deg2Rad), std::sin(degrees * Deg2Rad)};
}

/// An upright rectangle; y points up, so (x, y) is its lower left corner.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    static Rect Between(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
    static Rect Around(Vec2 center, Vec2 size) { return Between(center - size / 2.0f, center + size / 2.0f); }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    Rect Grown(Vec2 margin) const { return Between(Min() - margin, Max() + margin); }
    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
    bool Overlaps(const Rect& r) const {
        return x < r.x + r.width && r.x < x + width && y < r.y + r.height && r.y < y + height;
    }
    bool operator==(const Rect&) const = default;
};

/// Distances inward from the four edges of a rectangle.
struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
};

}  // namespace qv
