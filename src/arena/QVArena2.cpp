/*
 * Places two ice sheets from the match record and moves them when an event reports a change,
 * besides showing the monster and playing goal and wall-hit events. Positions are converted from
 * field units to world points before the sheets get them.
 */
#include "arena/QVArena2.h"

#include "arena/IceSheet.h"
#include "arena/SeaMonster.h"

namespace qv {

namespace C = QVConstants;

QVArena2::QVArena2() : QVArenaVariant(C::ThemeType::Light, {.line = 4.79f}, {.line = 6.36f}, {.line = 3.76f}) {}

void QVArena2::InitPositions() {
    QVArena::InitPositions();
    const MatchData& m = *GetMatchData();
    ice1Pos = ServerToWorld(m.Stad.IcePos);
    ice2Pos = ServerToWorld(m.Stad.IcePos2);
    SetIceLocation();
}

void QVArena2::SetIceLocation() {
    if (PlIceSheet) PlIceSheet->ChangeLocation(ice1Pos);
    if (P2IceSheet) P2IceSheet->ChangeLocation(ice2Pos);
}

void QVArena2::HandleVariantActions(MatchData& m) {
    for (const QVFiredAction& action : m.FiredActions) {
        if (HandleGoalEvent(action)) continue;
        if (action.Action == FiredAction::ball_hit_wall) BallHitWall(action, true);
        if (action.Action == FiredAction::monster_swim && Monster) Monster->Show();
        if (action.Action == FiredAction::ice_pos_changed) {
            // The event is only a signal: the new places are read from the record, for both sheets
            // at once.
            ice1Pos = ServerToWorld(m.Stad.IcePos);
            ice2Pos = ServerToWorld(m.Stad.IcePos2);
            SetIceLocation();
        }
    }
}

}  // namespace qv
