#pragma once

#include <string>
#include <string_view>

namespace qv::menu {

/// `text` with `gap` between its characters, as titles spelled out on a plate; a character of several bytes stays
/// whole.
std::string SpacedOut(std::string_view text, std::string_view gap);

/// The same capitals in every language, so that a nickname reads alike to every player.
std::string InvariantUpper(std::string_view text);

/// The first character of a nickname, whole, in capitals by the same rules in every language; empty for an empty
/// name.
std::string Initial(std::string_view nickname);

}  // namespace qv::menu
