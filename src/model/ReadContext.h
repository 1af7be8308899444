#pragma once

#include <span>

namespace qv {

class ArenasData;
class QVAllItemsData;
class QVItemData;
class SkillLevelsData;

/// What the readers and the profile take from the player store: the server's time shift, which moves the server's
/// times onto the device clock, and the catalogue tables that the store holds (null while it holds none).
struct ReadContext {
    double ServerDeltaTimeSec = 0;
    const ArenasData* Arenas = nullptr;
    const QVAllItemsData* Items = nullptr;
    const SkillLevelsData* SkillLevels = nullptr;

    /// The item table, empty while none is held.
    std::span<const QVItemData> AllItems() const;
};

}  // namespace qv
