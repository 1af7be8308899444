/*
 * Copies the four experience figures from the record without checking them against each other.
 */
#include "model/LevelData.h"

#include "model/JsonRead.h"

namespace qv {

LevelData::LevelData(const JsonReader& json)
    : Xp(json.Int("xp")), Level(json.Int("level")), XpForNext(json.Int("xp_next")), XpCompleted(json.Int("xp_comp")) {}

}  // namespace qv
