#include "model/ResetSkillsData.h"

#include "model/JsonRead.h"

namespace qv {

ResetSkillsData::ResetSkillsData(const Json& json) {
    const JsonReader data(json);
    // The balances replace the player's: an answer without them resets nothing.
    SkillPoints = data.RequiredInt("skill_points");
    Gem = data.RequiredInt("gem");
    Power = data.Int("power");
}

}  // namespace qv
