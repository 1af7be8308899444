#include "menu/ShopPage/ShopTexts.h"

#include "frame/QVLocalizationManager.h"
#include "menu/widgets/OfferTexts.h"

namespace qv::shop {

std::string GroupedNumber(long long amount) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    const char separator = texts && texts->GetCurrentCulture() == "tr-TR" ? '.' : ',';
    std::string digits = std::to_string(amount < 0 ? -amount : amount);
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<size_t>(at), 1, separator);
    return amount < 0 ? "-" + digits : digits;
}

std::string ProductTitle(std::string_view title) {
    return offer::ProductTitle(title);
}

}  // namespace qv::shop
