/*
 * Reads the profile fields that the player and other players have in common, then puts the skills
 * in order. QVProfile calls ReadShared at the start of its own constructor, and what it derives
 * later relies on the fields filled here.
 */
#include "model/QVPlayerProfileData.h"

#include <algorithm>

#include "model/RecordLists.h"

namespace qv {

QVPlayerProfileData::QVPlayerProfileData(const Json& json) {
    ReadShared(JsonReader(json));
}

void QVPlayerProfileData::ReadShared(const JsonReader& json) {
    UId = json.String("uid");
    Nickname = json.String("nickname");
    TotalMatch = json.Int("total_match");
    TotalWon = json.Int("total_won");
    Trophy = json.Int("trophy");
    BestTrophy = json.Int("best_trophy");
    BoosterSlotCount = json.Int("booster_slot_count");
    StoneSlotCount = json.Int("stone_slot_count");
    Power = json.Int("power");
    SelectedBar = json.Int("selected_bar");
    SelectedBoosters = IntArrayIfAny(json, "selected_boosters");
    SkillLevels = ReadListIfAny<UserSkillLevel>(json, "skill_levels");
    StoneSlots = IntArrayIfAny(json, "stone_slots");
    SortSkills();
}

// The rank is looked up in SKILL_TYPE_SORTING by the enum's integer value, lowest first; skills of
// equal rank keep the order in which they were read.
void QVPlayerProfileData::SortSkills() {
    // Parsed skill types are members, so the rank table is never read past its end.
    std::stable_sort(SkillLevels.begin(), SkillLevels.end(), [](const UserSkillLevel& a, const UserSkillLevel& b) {
        return QVConstants::SKILL_TYPE_SORTING[static_cast<size_t>(a.SkillType)] <
               QVConstants::SKILL_TYPE_SORTING[static_cast<size_t>(b.SkillType)];
    });
}

}  // namespace qv
