#pragma once

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

/// The feature switches of the player's test group, among them the opponent type.
struct GroupParams {
    int Version = 0;
    bool AutoBoosterSelect = false;
    bool EasyCurveEnabled = false;
    bool WallCurveEnabled = false;
    bool OldBall = false;
    bool OldTrail = false;
    QVConstants::TestGroups BotType = QVConstants::TestGroups::none;

    GroupParams() = default;
    /// The server form {"d": {"v", "group_params": {...}}}, or with `savedData` the cached form of `ToCache`.
    explicit GroupParams(const Json& json, bool savedData = false);

    /// Indented JSON of the seven fields by name, `BotType` as its integer.
    std::string ToCache() const;
};

}  // namespace qv
