#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace qv {

/// Balances that the server changes stop at the ends of the 32-bit range rather than overflow.
inline int32_t Saturated(int64_t value) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

inline int32_t SaturatingAdd(int32_t a, int32_t b) {
    return Saturated(int64_t{a} + b);
}
inline int32_t SaturatingSub(int32_t a, int32_t b) {
    return Saturated(int64_t{a} - b);
}

}  // namespace qv
