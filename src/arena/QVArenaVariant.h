#pragma once

#include <string>
#include <vector>

#include "arena/GoalSet.h"
#include "arena/QVArena.h"
#include "engine/assets/SpriteStore.h"

namespace qv {

/// What the three arenas share beyond the driver: two goals that the goal boosters resize, the count-down and goal
/// letters, the theme and the hold on their art.
class QVArenaVariant : public QVArena {
public:
    GoalSet MyGoal, OppGoal;
    std::vector<std::string> CountdownSprites;
    std::vector<std::string> GoalSprites;
    /// The arena's own art, packed while the arena stands and freed when it goes.
    SpriteLease ArtLease;

    QVConstants::ThemeType GetTheme() const override { return theme; }
    std::vector<std::string> GetCountdownSprites() const override { return CountdownSprites; }
    std::vector<std::string> GetGoalSprites() const override { return GoalSprites; }

    void ShrinkGoal(bool me) { ChangeGoalSize(me, shrunk); }
    void EnlargeGoal(bool me) { ChangeGoalSize(me, enlarged); }
    void NormalizeGoal(bool me) { ChangeGoalSize(me, normal); }
    void ChangeGoalSize(bool me, const GoalSet::Targets& to);
    /// The goal's look at rest, as the layout draws it.
    const GoalSet::Targets& NormalTargets() const { return normal; }

protected:
    /// `normal`, `enlarged` and `shrunk` size the goal's look; its end walls, posts and shield follow the rules'
    /// own mouth instead.
    QVArenaVariant(QVConstants::ThemeType theme, GoalSet::Targets normal, GoalSet::Targets enlarged,
                   GoalSet::Targets shrunk);
    /// The goal events every arena plays; false for any other event.
    bool HandleGoalEvent(const QVFiredAction& action);

private:
    QVConstants::ThemeType theme;
    GoalSet::Targets normal, enlarged, shrunk;
};

}  // namespace qv
