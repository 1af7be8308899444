/*
 * Reads a shop product from the server's keys or from the cached ones, and writes the cached form.
 * The store's currency and price are written but not read back, so a product loaded from the cache
 * has neither until SetIapData is called. Content keeps the order it was read in until SortContent
 * is given the item table.
 */
#include "model/QVProductData.h"

#include <nlohmann/json.hpp>

#include "model/Models.h"
#include "model/RecordLists.h"
#include "model/RewardSortIndex.h"

namespace qv {

QVProductData::QVProductData(const JsonReader& json, bool savedData) {
    if (savedData) {
        Section = CachedEnum(json, "Section", QVConstants::ShopSection::supply);
        Currency = CachedEnum(json, "Currency", QVConstants::Currency::gem);
        Cost = json.Int("Cost");
        Content = ReadListIfAny<Reward>(json, "Content", true);
        Title = json.String("Title");
        ProductId = json.String("ProductId");
        Discount = json.Int("Discount");
        ItemIndex = json.Int("ItemIndex");
        ImgUrl = json.String("ImgUrl");
        IsPromo = json.Bool("IsPromo");
        return;
    }
    Section = Models::ParseShopSection(json.String("section"));
    Currency = Models::ParseCurrency(json.String("currency"));
    Cost = json.Int("cost");
    Content = ReadListIfAny<Reward>(json, "content");
    Title = json.String("title");
    ProductId = json.String("product_id");
    Discount = json.Int("discount");
    ItemIndex = json.Int("item_index");
    // The server may leave the image undefined, which becomes an empty string. The cached branch
    // needs no such check, because ToJson writes ImgUrl for every product.
    ImgUrl = json.IsUndefined("img_url") ? "" : json.String("img_url");
    IsPromo = json.Bool("is_promo");
}

Json QVProductData::ToJson() const {
    Json json;
    json["Section"] = static_cast<int>(Section);
    json["Currency"] = static_cast<int>(Currency);
    json["Cost"] = Cost;
    json["Content"] = Json::array();
    for (const auto& reward : Content) json["Content"].push_back(reward.ToJson());
    json["Title"] = Title;
    json["ProductId"] = ProductId;
    json["Discount"] = Discount;
    json["ItemIndex"] = ItemIndex;
    // An absent value is saved as JSON null, so the key is there either way.
    json["IapCurrency"] = IapCurrency ? Json(*IapCurrency) : Json();
    json["IapCost"] = IapCost ? Json(*IapCost) : Json();
    json["ImgUrl"] = ImgUrl;
    json["IsPromo"] = IsPromo;
    return json;
}

// Reorders in place, so an index into Content taken before the call may point to another reward
// afterwards.
void QVProductData::SortContent(std::span<const QVItemData> allItems) {
    QVConstants::SortRewards(Content, allItems);
}

void QVProductData::SetIapData(std::string currency, std::string cost) {
    IapCurrency = std::move(currency);
    IapCost = std::move(cost);
}

}  // namespace qv
