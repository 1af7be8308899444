/*
 * Sets the arena's goal sizes, gives the ball its old sprite and a smaller scale when the match's
 * group parameters ask for it, and offers each event to the shared goal handling before trying it
 * as a wall hit.
 */
#include "arena/QVArena1.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"

namespace qv {

namespace C = QVConstants;

QVArena1::QVArena1()
    : QVArenaVariant(C::ThemeType::Dark, {.line = 4.73f, .net = 3.53f}, {.line = 6.3f, .net = 5.1f},
                     {.line = 3.7f, .net = 2.5f}) {}

void QVArena1::InitPositions() {
    QVArena::InitPositions();
    MatchData* m = GetMatchData();
    if (!m || !m->GroupParams.OldBall) return;
    if (auto* look = Ball->Get<Picture>()) look->SetSprite(BallOldSprite);
    // Replaces the base's 0.9, so the stored default and the node agree.
    ballDefaultScale = {0.6f, 0.6f};
    Ball->SetScale(ballDefaultScale);
}

void QVArena1::HandleVariantActions(MatchData& m) {
    for (const QVFiredAction& action : m.FiredActions) {
        if (HandleGoalEvent(action)) continue;
        if (action.Action == FiredAction::ball_hit_wall) BallHitWall(action, false);
    }
}

}  // namespace qv
