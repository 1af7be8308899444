#include "model/Models.h"

#include "engine/core/EnumNames.h"

namespace qv::Models {

GameStatus ParseGameStatus(std::string_view text) {
    return EnumFromName<GameStatus>(text).value_or(GameStatus::not_started);
}

qv::BallStatus ParseBallStatus(std::string_view text) {
    return EnumFromName<qv::BallStatus>(text).value_or(BallStatus::ingame);
}

QVConstants::SkillType ParseSkillType(std::string_view text) {
    return EnumFromName<QVConstants::SkillType>(text).value_or(QVConstants::SkillType::time);
}

QVConstants::TestGroups ParseTestGroup(std::string_view text) {
    // "none" is the member's name, not a server text; it falls back to the same member anyway.
    return EnumFromName<QVConstants::TestGroups>(text).value_or(QVConstants::TestGroups::none);
}

}  // namespace qv::Models
