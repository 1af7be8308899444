/*
 * Passes shop product titles on to the lookup in the offer texts.
 */
#include "menu/ShopPage/ShopTexts.h"

#include "menu/widgets/OfferTexts.h"

namespace qv::shop {

std::string ProductTitle(std::string_view title) {
    return offer::ProductTitle(title);
}

}  // namespace qv::shop
