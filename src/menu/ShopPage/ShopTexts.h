#pragma once

#include <string>
#include <string_view>

namespace qv::shop {

/// The text of a product's title key; the key itself when the table lacks it, so a new product still reads.
std::string ProductTitle(std::string_view title);

}  // namespace qv::shop
