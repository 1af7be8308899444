#pragma once

#include <array>
#include <string_view>

namespace qv::QVConstants {

/// The opponents' display names, distinct, of Latin letters with a capital first letter (a few with spaces or an
/// apostrophe), 2 to 19 characters each.
extern const std::array<std::string_view, 660> BOT_NAMES_SPACE;

}  // namespace qv::QVConstants
