#include "model/ResetSkillsData.h"

#include "model/JsonRead.h"

namespace qv {

ResetSkillsData::ResetSkillsData(const Json& json) {
    const JsonReader data(json);
    SkillPoints = data.Int("skill_points");
    Gem = data.Int("gem");
    Power = data.Int("power");
}

}  // namespace qv
