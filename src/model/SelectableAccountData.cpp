/*
 * Reads one account from an answer's bare JSON object by wrapping it in a reader.
 */
#include "model/SelectableAccountData.h"

#include "model/JsonRead.h"

namespace qv {

SelectableAccountData::SelectableAccountData(const Json& json) {
    const JsonReader data(json);
    UId = data.String("uid");
    Nickname = data.String("nickname");
    Trophy = data.Int("trophy");
}

}  // namespace qv
