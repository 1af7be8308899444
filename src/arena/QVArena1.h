#pragma once

#include <string>

#include "arena/QVArenaVariant.h"

namespace qv {

/// The first arena: the nebula, dark theme; its goals have a line and a net, and the ball may take its old look.
class QVArena1 : public QVArenaVariant {
public:
    std::string BallOldSprite = "arena1/ball_old";
    QVArena1();
    void InitPositions() override;

protected:
    void HandleVariantActions(MatchData& m) override;
};

}  // namespace qv
