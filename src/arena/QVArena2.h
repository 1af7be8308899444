#pragma once

#include <string>

#include "arena/QVArenaVariant.h"

namespace qv {

class IceSheet;
class SeaMonster;

/// The ice arena, light theme: two ice sheets that move while a sea monster swims past.
class QVArena2 : public QVArenaVariant {
public:
    IceSheet* PlIceSheet = nullptr;
    IceSheet* P2IceSheet = nullptr;
    SeaMonster* Monster = nullptr;

    QVArena2();
    void InitPositions() override;
    void SetIceLocation();

protected:
    void HandleVariantActions(MatchData& m) override;

private:
    Vec2 ice1Pos{0, 0}, ice2Pos{0, 0};
};

}  // namespace qv
