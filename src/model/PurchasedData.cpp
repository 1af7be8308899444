/*
 * Reads a purchase answer; the item catalogue is needed only to build the box's rewards.
 */
#include "model/PurchasedData.h"

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

PurchasedData::PurchasedData(const Json& json, std::span<const QVItemData> allItems) {
    const JsonReader data(json);
    ProductId = data.String("product_id");
    Currency = Models::ParseCurrency(data.String("currency"));
    Cost = data.Int("cost");
    Box = BoxRewards(data.Object("box"), allItems);
}

}  // namespace qv
