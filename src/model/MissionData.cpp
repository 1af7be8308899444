/*
 * Reads one mission from its server record, whose id stands under "mid". Type, base type and
 * rarity arrive as text and go through the `Models` parsers, while completion is not read but
 * derived from `Completed` and `Target`.
 */
#include "model/MissionData.h"

#include "model/Models.h"
#include "model/RecordLists.h"

namespace qv {

MissionData::MissionData(const JsonReader& json)
    : Id(json.Int("mid")),
      Type(Models::ParsMissionType(json.String("type"))),
      BaseType(Models::ParsMissionBaseType(json.String("base_type"))),
      Completed(json.Int("completed")),
      Target(json.Int("target")),
      Claimed(json.Bool("claimed")),
      Title(json.String("title")),
      Description(json.String("desc")),
      Rarity(Models::ParseRarity(json.String("rarity"))),
      Rewards(ReadList<Reward>(json, "rewards")) {}

}  // namespace qv
