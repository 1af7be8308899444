#pragma once

#include <string>
#include <string_view>

namespace qv::shop {

/// An amount with group separators in the player's culture: 12,450 or 12.450.
std::string GroupedNumber(long long amount);
/// The text of a product's title key; the key itself when the table lacks it, so a new product still reads.
std::string ProductTitle(std::string_view title);

}  // namespace qv::shop
