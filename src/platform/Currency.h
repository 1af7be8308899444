#pragma once

#include <string>
#include <string_view>

namespace qv {

/// The symbol that the regions using the ISO 4217 currency `isoCode` write it with: that of the first region in the
/// platform's list of locales whose currency it is. The code itself when no region uses it.
std::string CurrencySymbol(std::string_view isoCode);

}  // namespace qv
