#pragma once

#include <string_view>

#include "frame/QVConstants.h"
#include "model/MatchEnums.h"

/// The server's texts for enumeration values. Exact and case-sensitive; an unknown or empty text gives each parser's
/// own fallback, which is not always a "none".
namespace qv::Models {

/// Fallback `not_started`.
GameStatus ParseGameStatus(std::string_view text);
/// Fallback `ingame`.
qv::BallStatus ParseBallStatus(std::string_view text);
/// Fallback `time`.
QVConstants::SkillType ParseSkillType(std::string_view text);
/// Fallback `none` (-1).
QVConstants::TestGroups ParseTestGroup(std::string_view text);

}  // namespace qv::Models
