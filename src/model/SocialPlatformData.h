#pragma once

#include <string>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// An account of a social network linked to the player.
class SocialPlatformData {
public:
    QVConstants::SocialPlatform Platform = QVConstants::SocialPlatform::facebook;
    std::string PlatformId;

    SocialPlatformData() = default;
    explicit SocialPlatformData(const JsonReader& json);
};

}  // namespace qv
