#include "arena/QVArenaVariant.h"

namespace qv {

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
