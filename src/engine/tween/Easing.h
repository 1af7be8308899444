#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace qv {

/// Maps the time fraction 0..1 to the progress fraction; 0 gives 0 and 1 gives 1, except for `Shake`, which
/// comes back to 0.
using Easing = std::function<float(float)>;

float Linear(float t);
float InSine(float t);
float OutSine(float t);
float InOutSine(float t);
float InQuad(float t);
float OutQuad(float t);
float InOutQuad(float t);
float InCubic(float t);
float OutCubic(float t);
float InOutCubic(float t);
float InQuart(float t);
float OutQuart(float t);
float InOutQuart(float t);
float InQuint(float t);
float OutQuint(float t);
float InOutQuint(float t);
float InExpo(float t);
float OutExpo(float t);
float InOutExpo(float t);
float InCirc(float t);
float OutCirc(float t);
float InOutCirc(float t);
float InBack(float t);
float OutBack(float t);
float InOutBack(float t);
float InElastic(float t);
float OutElastic(float t);
float InOutElastic(float t);
float InBounce(float t);
float OutBounce(float t);
float InOutBounce(float t);
/// A wobble about the start that dies away: 0 at both ends, two swings each way between.
float Shake(float t);

/// A curve through points (time, value), with straight pieces between them; flat before the first and after the
/// last. Stands in for curves drawn by an artist.
class Curve {
public:
    struct Key {
        float time, value;
    };
    Curve(std::initializer_list<Key> keys);
    float operator()(float t) const;

private:
    std::vector<Key> keys;
};

}  // namespace qv
