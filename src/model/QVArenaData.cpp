/*
 * Reads an arena from the server's keys or from the cached ones, then works out its place among
 * the base arenas. Both branches must fill the same fields, since the derivation runs after
 * either.
 */
#include "model/QVArenaData.h"

#include <nlohmann/json.hpp>

#include "model/RecordLists.h"

namespace qv {

QVArenaData::QVArenaData(const JsonReader& json, bool savedData) {
    if (savedData) {
        Id = json.Int("Id");
        Bet = json.Int("Bet");
        XPMultiplayer = json.Float("XPMultiplayer");
        UnlockTrophy = json.Float("UnlockTrophy");
        Title = json.String("Title");
        UnlockItems = IntArrayIfAny(json, "UnlockItems");
    } else {
        Id = json.Int("id");
        Bet = json.Int("bet");
        XPMultiplayer = json.Float("xp_multiplayer");
        UnlockTrophy = json.Float("unlock_trophy");
        Title = json.String("title");
        UnlockItems = IntArrayIfAny(json, "unlock_items");
    }
    // The cached form also holds the two derived ids, but they are computed afresh from `Id` and
    // not read back.
    DeriveArenaIds();
}

// Id 5 gives index 4, so base arena 4 / 3 + 1 = 2 and sub-arena 4 % 3 + 1 = 2. Id 9 gives 3 and 3.
void QVArenaData::DeriveArenaIds() {
    // Widened so that no id from outside can overflow on the way.
    const int64_t index = int64_t{Id} - 1;
    BaseArenaId = static_cast<int32_t>(index / 3 + 1);
    SubArenaId = static_cast<int32_t>(index % 3 + 1);
}

Json QVArenaData::ToJson() const {
    Json json;
    json["Id"] = Id;
    json["Bet"] = Bet;
    json["XPMultiplayer"] = XPMultiplayer;
    json["UnlockTrophy"] = UnlockTrophy;
    json["Title"] = Title;
    json["UnlockItems"] = UnlockItems;
    json["BaseArenaId"] = BaseArenaId;
    json["SubArenaId"] = SubArenaId;
    return json;
}

}  // namespace qv
