#pragma once

#include <cstdint>
#include <span>

#include "engine/core/Json.h"
#include "model/BoxRewards.h"

namespace qv {

class QVItemData;

/// The answer to acting on an announcement.
class AnnouncementActedData {
public:
    int32_t Id = 0;
    BoxRewards Box;

    AnnouncementActedData() = default;
    /// "box" must be an object.
    AnnouncementActedData(const Json& json, std::span<const QVItemData> allItems);
};

}  // namespace qv
