#pragma once

#include <cstdint>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

/// How far one match advanced a kind of mission; a line of the post-match report.
class MissionProgress {
public:
    QVConstants::MissionType MType = QVConstants::MissionType::none;
    int32_t Delta = 0;

    MissionProgress() = default;
    MissionProgress(QVConstants::MissionType type, int32_t delta) : MType(type), Delta(delta) {}

    /// {"type": the type's name, "delta": the number}.
    Json ToJson() const;
};

}  // namespace qv
