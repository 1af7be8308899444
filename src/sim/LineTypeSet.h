#pragma once

#include <cstdint>

#include "model/Line.h"

namespace qv {

/// The line types that the ball step leaves out for the rest of a frame. A value, so it allocates nothing.
class LineTypeSet {
public:
    bool Has(LineType type) const { return bits & Bit(type); }
    void Add(LineType type) { bits |= Bit(type); }
    void Clear() { bits = 0; }

private:
    static std::uint32_t Bit(LineType type) { return std::uint32_t{1} << static_cast<int>(type); }

    std::uint32_t bits = 0;
};

/// (value - min) / (max - min), and 0 where min and max are equal.
inline float Fraction(float value, float min, float max) {
    return max == min ? 0.0f : (value - min) / (max - min);
}

}  // namespace qv
