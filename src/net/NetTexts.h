#pragma once

#include <string>
#include <string_view>

namespace qv::NetTexts {

/// The text of `key`, or "missing" while no table is loaded.
std::string Text(std::string_view key);
/// The same upper-cased in the player's culture (the dotted capital I in Turkish).
std::string UpperText(std::string_view key);
/// `text` upper-cased: ASCII, the Latin-1 letters and the Turkish ones.
std::string ToUpper(std::string_view text, bool turkish);

}  // namespace qv::NetTexts
