/*
 * Easing functions that map a tween's progress to the share of the change applied, and a curve
 * interpolated between keys. Out forms are the In form turned about the centre, 1 - in(1 - t), and
 * InOut forms join the two through Mirrored, so a change to an In form alters its whole family.
 * Bounce is built the other way, from its Out form.
 */
#include "engine/tween/Easing.h"

#include <algorithm>
#include <cmath>

namespace qv {
namespace {

constexpr float BackOvershoot = 1.70158f;

// Plays the In form at half scale, then its reflection. With InQuad, 0.25 gives 0.5 * 0.5 / 2 =
// 0.125 and 0.75 gives 0.875.
template <class In>
float Mirrored(In in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace

float Linear(float t) {
    return t;
}
float InSine(float t) {
    return 1 - std::cos(t * Pi / 2);
}
float OutSine(float t) {
    return std::sin(t * Pi / 2);
}
float InOutSine(float t) {
    return (1 - std::cos(t * Pi)) / 2;
}
float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return 1 - InQuad(1 - t);
}
float InOutQuad(float t) {
    return Mirrored(InQuad, t);
}
float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    return 1 - InCubic(1 - t);
}
float InOutCubic(float t) {
    return Mirrored(InCubic, t);
}
float InQuart(float t) {
    return t * t * t * t;
}
float OutQuart(float t) {
    return 1 - InQuart(1 - t);
}
float InOutQuart(float t) {
    return Mirrored(InQuart, t);
}
float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    return 1 - InQuint(1 - t);
}
float InOutQuint(float t) {
    return Mirrored(InQuint, t);
}
float InExpo(float t) {
    // The power is still about 0.001 at 0, so the start is set by hand.
    return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
}
float OutExpo(float t) {
    return 1 - InExpo(1 - t);
}
float InOutExpo(float t) {
    return Mirrored(InExpo, t);
}
float InCirc(float t) {
    // Keeps the root's argument from going negative when t is slightly above 1.
    return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
}
float OutCirc(float t) {
    return 1 - InCirc(1 - t);
}
float InOutCirc(float t) {
    return Mirrored(InCirc, t);
}
float InBack(float t) {
    // Negative until t reaches about 0.63, so the value first moves away from its goal.
    return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
}
float OutBack(float t) {
    return 1 - InBack(1 - t);
}
float InOutBack(float t) {
    return Mirrored(InBack, t);
}

float InElastic(float t) {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    return -std::pow(2.0f, 10 * t - 10) * std::sin((10 * t - 10.75f) * 2 * Pi / 3);
}
float OutElastic(float t) {
    return 1 - InElastic(1 - t);
}
float InOutElastic(float t) {
    return Mirrored(InElastic, t);
}

// Four parabolas that meet at height 1; each later one has a higher floor, so the bounces get
// smaller.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    auto arc = [&](float middle, float floor) {
        const float u = t - middle / d;
        return n * u * u + floor;
    };
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) return arc(1.5f, 0.75f);
    if (t < 2.5f / d) return arc(2.25f, 0.9375f);
    return arc(2.625f, 0.984375f);
}
float InBounce(float t) {
    return 1 - OutBounce(1 - t);
}
float InOutBounce(float t) {
    return Mirrored(InBounce, t);
}

// Ends at 0, not 1, so a tween using it returns to its start after two fading swings.
float Shake(float t) {
    if (t <= 0 || t >= 1) return 0;
    return std::sin(t * 4 * Pi) * (1 - t) * 1.25f;
}

Curve::Curve(std::initializer_list<Key> keys) : keys(keys) {
    // Lookup walks the keys in time order, so they may be given in any order.
    std::sort(this->keys.begin(), this->keys.end(), [](Key a, Key b) { return a.time < b.time; });
}

// Holds the first and last values outside the keys, and is linear when there are none. Between
// keys (0, 0) and (0.5, 2), 0.25 gives 1.
float Curve::operator()(float t) const {
    if (keys.empty()) return t;
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i)
        if (t <= keys[i].time) {
            const Key a = keys[i - 1], b = keys[i];
            const float span = b.time - a.time;
            return span <= 0 ? b.value : Lerp(a.value, b.value, (t - a.time) / span);
        }
    return keys.back().value;
}

}  // namespace qv
