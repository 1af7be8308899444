#pragma once

#include <string>
#include <string_view>

namespace qv::menu {

/// `text` with `gap` between its characters, as titles spelled out on a plate; a character of several bytes stays
/// whole.
std::string SpacedOut(std::string_view text, std::string_view gap);

}  // namespace qv::menu
