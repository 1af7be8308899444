/*
 * Turns server texts into enumeration values. Apart from the social platforms, the parsers look
 * the text up among the enumeration's member names and substitute a default when nothing matches,
 * so renaming a member changes which text is accepted. Where a wire text and a member name
 * disagree, the parser corrects the case by hand around the lookup.
 */
#include "model/Models.h"

#include "engine/core/EnumNames.h"

namespace qv::Models {

using namespace QVConstants;

AnnType ParseAnnType(std::string_view text) {
    return EnumFromName<AnnType>(text).value_or(AnnType::info);
}

ProfileStatus ParseProfileStatus(std::string_view text) {
    return EnumFromName<ProfileStatus>(text).value_or(ProfileStatus::offline);
}

MissionBaseType ParsMissionBaseType(std::string_view text) {
    return EnumFromName<MissionBaseType>(text).value_or(MissionBaseType::standart);
}

MissionType ParsMissionType(std::string_view text) {
    return EnumFromName<MissionType>(text).value_or(MissionType::none);
}

Rarity ParseRarity(std::string_view text) {
    return EnumFromName<Rarity>(text).value_or(Rarity::none);
}

// These texts are short codes, not member names, so they are compared directly. "fb" needs no test
// of its own because it ends in the fallback.
SocialPlatform ParseSocialPlatform(std::string_view text) {
    if (text == "gp") return SocialPlatform::google_play;
    if (text == "gc") return SocialPlatform::game_center;
    return SocialPlatform::facebook;
}

ItemType ParseItemType(std::string_view text) {
    return EnumFromName<ItemType>(text).value_or(ItemType::booster);
}

ItemClass ParseItemClass(std::string_view text) {
    return EnumFromName<ItemClass>(text).value_or(ItemClass::none);
}

// The lookup would accept "trophy" as a member name, so that one match is turned into `none`
// afterwards.
RewardType ParseRewardType(std::string_view text) {
    const auto type = EnumFromName<RewardType>(text).value_or(RewardType::none);
    return type == RewardType::trophy ? RewardType::none : type;
}

Currency ParseCurrency(std::string_view text) {
    return EnumFromName<Currency>(text).value_or(Currency::gem);
}

ShopSection ParseShopSection(std::string_view text) {
    // The server calls the mixed box section "mixed_pack"; the member's own name is no server text.
    if (text == "mixed_pack") return ShopSection::mixed_box;
    // Must come before the lookup, which would otherwise find the member of that name and return
    // `mixed_box`.
    if (text == "mixed_box") return ShopSection::supply;
    return EnumFromName<ShopSection>(text).value_or(ShopSection::supply);
}

LeaderboardStatus ParseLeaderboardStatus(std::string_view text) {
    return EnumFromName<LeaderboardStatus>(text).value_or(LeaderboardStatus::passive);
}

}  // namespace qv::Models
