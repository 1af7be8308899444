/*
 * Reads the state of one skill from a JSON record, field by field, with the skill's name parsed
 * into its enum.
 */
#include "model/UserSkillLevel.h"

#include "model/JsonRead.h"
#include "model/Models.h"

namespace qv {

UserSkillLevel::UserSkillLevel(const JsonReader& json)
    : SkillType(Models::ParseSkillType(json.String("skill_type"))),
      Level(json.Int("level")),
      IsStone(json.Bool("is_stone")),
      TotalSp(json.Int("total_sp")) {}

}  // namespace qv
