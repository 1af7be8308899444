#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// A rewarded-video offer.
class VideoPromoData {
public:
    int32_t Amount = 0;
    /// Device-clock epoch seconds: the server's "ends_at" moved by the login's time shift.
    double EndsAt = 0;

    VideoPromoData() = default;
    VideoPromoData(const JsonReader& json, double serverDeltaTimeSec);
};

}  // namespace qv
