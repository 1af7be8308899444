#include "model/BuySkinData.h"

#include "model/JsonRead.h"

namespace qv {

BuySkinData::BuySkinData(const Json& json) {
    const JsonReader data(json);
    // The balances replace the player's: an answer without them buys nothing.
    Coin = data.RequiredInt("coin");
    ItemId = data.Int("item_id");
    Gem = data.RequiredInt("gem");
}

}  // namespace qv
