#include "arena/QVArenaVariant.h"

#include "arena/ArenaLayouts.h"
#include "arena/MatchCamera.h"
#include "model/MatchData.h"

namespace qv {

QVArenaVariant::QVArenaVariant(QVConstants::ThemeType theme, GoalSet::Targets normal, GoalSet::Targets enlarged,
                               GoalSet::Targets shrunk)
    : theme(theme), normal(normal), enlarged(enlarged), shrunk(shrunk) {}

void QVArenaVariant::ChangeGoalSize(bool me, const GoalSet::Targets& to) {
    const MatchData* m = GetMatchData();
    if (!m) return;
    // The rules have already moved the mouth's walls: what is drawn goes where the ball now turns.
    GoalSet::Targets target = to;
    const BlockTypes side = me ? OwnSide() : (OwnSide() == BlockTypes::p1 ? BlockTypes::p2 : BlockTypes::p1);
    const float mouth = MouthWidth(m->Stad, side);
    target.mouth = target.shield = mouth / PixelsPerUnit;
    // An end wall runs from the corner to the post, overlapping the corner's tube.
    target.walls = ((m->Stad.Width * FieldPlace::Scale - mouth) / 2 + 2 * FieldPlace::Tube) / PixelsPerUnit;
    Node* shield = nullptr;
    if (ShieldShown(me)) shield = me ? P1Shield : P2Shield;
    (me ? MyGoal : OppGoal).Resize(*this, target, shield);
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
