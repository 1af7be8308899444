#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qv::menu {

/// The player's text of `key`, its placeholders filled; the missing-text mark while no table is loaded.
std::string Localized(std::string_view key, const std::vector<std::string>& values = {});
/// The same, upper-cased in the player's culture.
std::string LocalizedUpper(std::string_view key);
/// `text` with `gap` between its characters, as titles spelled out on a plate; a character of several bytes stays
/// whole.
std::string SpacedOut(std::string_view text, std::string_view gap);

}  // namespace qv::menu
