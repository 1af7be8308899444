#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The baked files that ship beside the program, in ../assets.
namespace qv::Resources {

std::string PathOf(std::string_view relative);

/// The text resource "text/<name>.json", or nothing when there is none.
std::optional<std::string> LoadText(std::string_view name);

}  // namespace qv::Resources
