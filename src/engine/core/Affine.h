#pragma once

#include <cmath>

#include "engine/core/Math.h"

namespace qv {

/// A 2D affine transform: x' = a x + c y + tx, y' = b x + d y + ty. `(p * q).Apply(v)` is `p.Apply(q.Apply(v))`, so a
/// world matrix is `parent * local`.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr Affine Identity() { return {}; }
    static constexpr Affine Translate(Vec2 offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static constexpr Affine Scale(Vec2 factor) { return {factor.x, 0, 0, factor.y, 0, 0}; }
    static constexpr Affine Scale(float factor) { return Scale({factor, factor}); }
    /// Counter-clockwise, y up.
    static Affine Rotate(float degrees) {
        const float cs = std::cos(degrees * Deg2Rad), sn = std::sin(degrees * Deg2Rad);
        return {cs, sn, -sn, cs, 0, 0};
    }
    /// Scales, then rotates, then moves: the local matrix of a node.
    static Affine TranslateRotateScale(Vec2 position, float degrees, Vec2 scale) {
        return Translate(position) * Rotate(degrees) * Scale(scale);
    }

    constexpr Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    constexpr Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    /// Leaves out the translation: for directions and sizes.
    constexpr Vec2 ApplyVector(Vec2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    constexpr float Determinant() const { return a * d - b * c; }
    /// A transform that squashes everything to a line or a point has no inverse; this then gives the identity.
    constexpr Affine Inverse() const {
        const float det = Determinant();
        if (det == 0) return {};
        const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    /// Whether it only moves and scales along the axes, so that an upright rectangle stays upright.
    constexpr bool IsAxisAligned() const { return b == 0 && c == 0; }
    bool operator==(const Affine&) const = default;
};

}  // namespace qv
