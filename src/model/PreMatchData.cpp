#include "model/PreMatchData.h"

#include "model/JsonRead.h"

namespace qv {

PreMatchData::PreMatchData(const Json& json) : Coin(JsonReader(json).Int("coin")) {}

}  // namespace qv
