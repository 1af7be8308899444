#pragma once

#include <cstdint>

#include "engine/core/Json.h"

namespace qv {

class JsonReader;

/// How many of one catalogue item the player owns.
class InventoryItem {
public:
    int32_t ItemId = 0;
    int32_t Count = 0;

    InventoryItem() = default;
    InventoryItem(int32_t itemId, int32_t count) : ItemId(itemId), Count(count) {}
    explicit InventoryItem(const JsonReader& json);
};

}  // namespace qv
