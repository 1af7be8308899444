#include "model/PreMatchData.h"

#include "model/JsonRead.h"

namespace qv {

// The fee is already taken: the answer's balance replaces the player's, so it must be there.
PreMatchData::PreMatchData(const Json& json) : Coin(JsonReader(json).RequiredInt("coin")) {}

}  // namespace qv
