#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "frame/QVConstants.h"
#include "model/Reward.h"

namespace qv {

class JsonReader;

class QVItemData;

/// One shop product.
class QVProductData {
public:
    QVConstants::ShopSection Section = QVConstants::ShopSection::supply;
    QVConstants::Currency Currency = QVConstants::Currency::gem;
    int32_t Cost = 0;
    std::vector<Reward> Content;
    std::string Title;
    std::string ProductId;
    /// Percent.
    int32_t Discount = 0;
    /// Order within the section.
    int32_t ItemIndex = 0;
    /// The purchase store's currency symbol and localized price: absent until it binds them after each load.
    std::optional<std::string> IapCurrency;
    std::optional<std::string> IapCost;
    /// "" when the server has none.
    std::string ImgUrl;
    bool IsPromo = false;

    QVProductData() = default;
    /// With `savedData`, the cached form of `ToJson`.
    explicit QVProductData(const JsonReader& json, bool savedData = false);

    Json ToJson() const;

    /// Orders `Content` by the reward sort index against the item table.
    void SortContent(std::span<const QVItemData> allItems);
    void SetIapData(std::string currency, std::string cost);
};

}  // namespace qv
