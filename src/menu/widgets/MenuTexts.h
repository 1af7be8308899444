#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::menu {

/// The player's text of `key`, its placeholders filled; the missing-text mark while no table is loaded.
std::string Localized(std::string_view key, const std::vector<std::string>& values = {});
/// The same, upper-cased in the player's culture.
std::string LocalizedUpper(std::string_view key);

}  // namespace qv::menu
