/*
 * Unwraps the gift's "box" object into a sorted reward bundle.
 */
#include "model/DailyGiftData.h"

#include "model/JsonRead.h"

namespace qv {

DailyGiftData::DailyGiftData(const Json& json, std::span<const QVItemData> allItems)
    : Box(JsonReader(json).Object("box"), allItems) {}

}  // namespace qv
