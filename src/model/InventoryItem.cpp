/*
 * Reads one owned item and its count, each 0 when absent.
 */
#include "model/InventoryItem.h"

#include "model/JsonRead.h"

namespace qv {

InventoryItem::InventoryItem(const JsonReader& json) : ItemId(json.Int("item_id")), Count(json.Int("count")) {}

}  // namespace qv
