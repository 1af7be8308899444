/*
 * Pins down how the Models parsers turn server texts into enum values, chiefly where a text
 * differs from the member's name or is unknown. An unknown text does not throw; each parser
 * answers with a fallback of its own.
 */
#include <gtest/gtest.h>

#include "engine/core/EnumNames.h"
#include "model/Models.h"

namespace qv {
namespace {

using namespace QVConstants;

// Each parser's odd texts and its own fallback; the plain member names are covered by the records that read them.
TEST(Parsers, OddTextsAndFallbacks) {
    EXPECT_EQ(Models::ParseRarity("rare"), Rarity::rare);
    // Matching is case-sensitive, so a capital letter is enough to end up at the fallback.
    EXPECT_EQ(Models::ParseRarity("Rare"), Rarity::none);
    EXPECT_EQ(Models::ParseSkillType("wings"), SkillType::time);
    EXPECT_EQ(Models::ParseRewardType("trophy"), RewardType::none);
    EXPECT_EQ(Models::ParseRewardType("undefined"), RewardType::none);
    EXPECT_EQ(Models::ParseRewardType(""), RewardType::none);
    EXPECT_EQ(Models::ParseRewardType("box"), RewardType::box);
    EXPECT_EQ(Models::ParseCurrency(""), Currency::gem);
    EXPECT_EQ(Models::ParseCurrency("coin"), Currency::coin);
    // The shop texts are shifted against the members: mixed_box means supply, and the member
    // mixed_box is reached by mixed_pack. Parsing by member name would put both in the wrong
    // section.
    EXPECT_EQ(Models::ParseShopSection("mixed_box"), ShopSection::supply);
    EXPECT_EQ(Models::ParseShopSection("mixed_pack"), ShopSection::mixed_box);
    EXPECT_EQ(Models::ParseShopSection("gem"), ShopSection::gem);
    EXPECT_EQ(Models::ParseTestGroup("e"), TestGroups::none);
    EXPECT_EQ(Models::ParseSocialPlatform("gp"), SocialPlatform::google_play);
    EXPECT_EQ(Models::ParseSocialPlatform("gc"), SocialPlatform::game_center);
    // The short text gp is the one that is understood. The member's own name is not, and falls
    // back to facebook.
    EXPECT_EQ(Models::ParseSocialPlatform("google_play"), SocialPlatform::facebook);
    EXPECT_EQ(Models::ParseProfileStatus("away"), ProfileStatus::offline);
    EXPECT_EQ(Models::ParsMissionBaseType("rare"), MissionBaseType::rare);
    EXPECT_EQ(Models::ParsMissionBaseType("epic"), MissionBaseType::standart);
    EXPECT_EQ(Models::ParsMissionType("stylist"), MissionType::stylist);
    EXPECT_EQ(Models::ParsMissionType("Stylist"), MissionType::none);
    EXPECT_EQ(Models::ParseItemType("gadget"), ItemType::booster);
    EXPECT_EQ(Models::ParseItemClass("comeback_artist"), ItemClass::comeback_artist);
    EXPECT_EQ(Models::ParseAnnType("news"), AnnType::info);
    // The odd spelling is matched literally; the tidier unset is unknown and gives passive.
    EXPECT_EQ(Models::ParseLeaderboardStatus("not_setted"), LeaderboardStatus::not_setted);
    EXPECT_EQ(Models::ParseLeaderboardStatus("unset"), LeaderboardStatus::passive);
}

}  // namespace
}  // namespace qv
