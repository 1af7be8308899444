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

namespace qv::Models {

/// Fallback `info`.
QVConstants::AnnType ParseAnnType(std::string_view text);
/// Fallback `offline`.
QVConstants::ProfileStatus ParseProfileStatus(std::string_view text);
/// Fallback `standart`.
QVConstants::MissionBaseType ParsMissionBaseType(std::string_view text);
/// Fallback `none`.
QVConstants::MissionType ParsMissionType(std::string_view text);
/// Fallback `none`.
QVConstants::Rarity ParseRarity(std::string_view text);
/// "fb", "gp" and "gc"; fallback `facebook`.
QVConstants::SocialPlatform ParseSocialPlatform(std::string_view text);
/// Fallback `booster`.
QVConstants::ItemType ParseItemType(std::string_view text);
/// Fallback `none`.
QVConstants::ItemClass ParseItemClass(std::string_view text);
/// Fallback `none` (-1); no server text gives `trophy`.
QVConstants::RewardType ParseRewardType(std::string_view text);
/// Fallback `gem`.
QVConstants::Currency ParseCurrency(std::string_view text);
/// "mixed_pack" gives `mixed_box`, and "mixed_box" the fallback `supply`.
QVConstants::ShopSection ParseShopSection(std::string_view text);
/// Fallback `passive`.
QVConstants::LeaderboardStatus ParseLeaderboardStatus(std::string_view text);

}  // namespace qv::Models
