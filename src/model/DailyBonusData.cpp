/*
 * Reads the bonus state, where absent keys give false and 0.
 */
#include "model/DailyBonusData.h"

#include "model/JsonRead.h"

namespace qv {

DailyBonusData::DailyBonusData(const JsonReader& json) : CanClaim(json.Bool("can_claim")), Streak(json.Int("streak")) {}

}  // namespace qv
