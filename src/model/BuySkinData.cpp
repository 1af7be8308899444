#include "model/BuySkinData.h"

#include "model/JsonRead.h"

namespace qv {

BuySkinData::BuySkinData(const Json& json) {
    const JsonReader data(json);
    Coin = data.Int("coin");
    ItemId = data.Int("item_id");
    Gem = data.Int("gem");
}

}  // namespace qv
