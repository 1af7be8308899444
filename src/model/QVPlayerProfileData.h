#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "model/UserSkillLevel.h"

namespace qv {

class JsonReader;

/// The part of a profile that is also shown for another player.
class QVPlayerProfileData {
public:
    std::string UId;
    std::string Nickname;
    int32_t TotalMatch = 0;
    int32_t TotalWon = 0;
    int32_t Trophy = 0;
    /// Arenas unlock by it.
    int32_t BestTrophy = 0;
    int32_t BoosterSlotCount = 0;
    int32_t StoneSlotCount = 0;
    int32_t Power = 0;
    std::vector<int32_t> StoneSlots;
    /// -1 marks an empty slot.
    std::vector<int32_t> SelectedBoosters;
    int32_t SelectedBar = 0;
    /// In the display order of the skills.
    std::vector<UserSkillLevel> SkillLevels;

    QVPlayerProfileData() = default;
    /// Another player's profile.
    explicit QVPlayerProfileData(const Json& json);

protected:
    /// The keys that every profile has.
    void ReadShared(const JsonReader& json);
    void SortSkills();
};

}  // namespace qv
