#pragma once

// The full header, not the forward one: the player's record and the replies hold JSON values as members.
#include <nlohmann/json.hpp>

namespace qv::server {

using Json = nlohmann::json;

}  // namespace qv::server
