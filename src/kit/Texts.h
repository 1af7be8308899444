#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The player's texts, for every screen, whether or not the language table is there yet.
namespace qv::kit {

/// The player's text of `key` with its placeholders filled; "missing" while no table is loaded.
std::string Localized(std::string_view key, const std::vector<std::string>& values = {});
/// The same, upper-cased in the player's culture.
std::string LocalizedUpper(std::string_view key, const std::vector<std::string>& values = {});
/// `text` upper-cased in the player's culture.
std::string Upper(std::string_view text);

}  // namespace qv::kit
