#pragma once

#include <string>
#include <string_view>

namespace qv::NetTexts {

/// The text of `key`, or "missing" while no table is loaded.
std::string Text(std::string_view key);
/// The same upper-cased in the player's culture (the dotted capital I in Turkish).
std::string UpperText(std::string_view key);

}  // namespace qv::NetTexts
