#include "arena/QVArenaVariant.h"

#include "arena/ArenaLayouts.h"
#include "arena/MatchCamera.h"

namespace qv {

namespace {

/// The length, in world units, of an end wall from the corner post to a mouth of `gap` field units, with the tube's
/// overlap at the corner.
float EndWallUnits(float gap) {
    return ((884 - gap) / 2 * FieldPlace::Scale + 2 * FieldPlace::Tube) / PixelsPerUnit;
}

}  // namespace

QVArenaVariant::QVArenaVariant(QVConstants::ThemeType theme, GoalSet::Targets normal, GoalSet::Targets enlarged,
                               GoalSet::Targets shrunk)
    : theme(theme), normal(normal), enlarged(enlarged), shrunk(shrunk) {
    // The rules shrink a goal to two thirds of its width and enlarge it by half.
    this->normal.walls = EndWallUnits(357);
    this->enlarged.walls = EndWallUnits(357 * 1.5f);
    this->shrunk.walls = EndWallUnits(357 * 2.0f / 3);
}

void QVArenaVariant::ChangeGoalSize(bool me, const GoalSet::Targets& to) {
    Node* shield = nullptr;
    if (ShieldShown(me)) shield = me ? P1Shield : P2Shield;
    (me ? MyGoal : OppGoal).Resize(*this, to, shield);
}

bool QVArenaVariant::HandleGoalEvent(const QVFiredAction& action) {
    const bool own = IsOwn(SideOf(action));
    switch (action.Action) {
        case FiredAction::goal_shrink_activated: ShrinkGoal(own); return true;
        case FiredAction::goal_shrink_deactivated: NormalizeGoal(own); return true;
        case FiredAction::goal_enlarge_activated: EnlargeGoal(!own); return true;
        case FiredAction::goal_enlarge_deactivated: NormalizeGoal(!own); return true;
        default: return false;
    }
}

}  // namespace qv
