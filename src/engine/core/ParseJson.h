#pragma once

#include <string_view>

#include "engine/core/Json.h"

namespace qv {

/// Far deeper than any answer or record of ours nests. Copying or writing a tree goes down it recursively, so a deeper
/// one could run the stack out.
inline constexpr int MaxJsonDepth = 64;

/// Parses a text that comes from outside: an answer, a frame, a stored value. A text that is no JSON, or that nests
/// arrays and objects deeper than `MaxJsonDepth`, gives a discarded value. Never throws.
Json ParseJson(std::string_view text);

}  // namespace qv
