#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Json.h"

namespace qv {

/// An existing account that the player may switch to after a link conflict.
class SelectableAccountData {
public:
    std::string UId;
    std::string Nickname;
    int32_t Trophy = 0;

    SelectableAccountData() = default;
    explicit SelectableAccountData(const Json& json);
};

}  // namespace qv
