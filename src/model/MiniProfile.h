#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"

namespace qv {

class JsonReader;

/// A friend, as the friend list shows one.
class MiniProfile {
public:
    std::string UId;
    std::string Nickname;
    int32_t Trophy = 0;
    QVConstants::ProfileStatus Status = QVConstants::ProfileStatus::offline;

    MiniProfile() = default;
    explicit MiniProfile(const JsonReader& json);
};

}  // namespace qv
