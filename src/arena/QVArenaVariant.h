#pragma once

#include <string>
#include <vector>

#include "arena/GoalSet.h"
#include "arena/QVArena.h"
#include "engine/tween/Tween.h"

namespace qv {

/// What the three arenas share beyond the driver: two goals that the goal boosters resize, the count-down and goal
/// letters, and the theme.
class QVArenaVariant : public QVArena {
public:
    GoalSet MyGoal, OppGoal;
    std::vector<std::string> CountdownSprites;
    std::vector<std::string> GoalSprites;

    QVConstants::ThemeType GetTheme() const override { return theme; }
    std::vector<std::string> GetCountdownSprites() const override { return CountdownSprites; }
    std::vector<std::string> GetGoalSprites() const override { return GoalSprites; }

    void ShrinkGoal(bool me) { ChangeGoalSize(me, shrunk); }
    void EnlargeGoal(bool me) { ChangeGoalSize(me, enlarged); }
    void NormalizeGoal(bool me) { ChangeGoalSize(me, normal); }
    void ChangeGoalSize(bool me, const GoalSet::Targets& to);

protected:
    QVArenaVariant(QVConstants::ThemeType theme, GoalSet::Targets normal, GoalSet::Targets enlarged,
                   GoalSet::Targets shrunk)
        : theme(theme), normal(normal), enlarged(enlarged), shrunk(shrunk) {}
    /// The goal events every arena plays; false for any other event.
    bool HandleGoalEvent(const QVFiredAction& action);

private:
    QVConstants::ThemeType theme;
    GoalSet::Targets normal, enlarged, shrunk;
};

/// The first arena: the nebula, dark theme; its goals have a line and a net, and the ball may take its old look.
class QVArena1 : public QVArenaVariant {
public:
    std::string BallOldSprite = "arena1/ball_old";
    QVArena1();
    void InitPositions() override;

protected:
    void HandleVariantActions(MatchData& m) override;
};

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

/// The lava arena, black theme: a lava crack in each half that flickers, glows while active and cools.
class QVArena3 : public QVArenaVariant {
public:
    Node* LavaCrack1 = nullptr;
    Node* LavaCrack2 = nullptr;

    QVArena3();
    void Init(MatchData& m, MatchCamera& cam, const PageViews& views, EmoteCallback emoteReceivedBot,
              std::function<void()> goalAnim, GameOverCallback gameOver, PowerBarCallback powerBarProgress,
              std::function<void(const std::string&)> displayNarraText) override;
    void StartLavaIdleAnim(Node& lava, int playerId);
    void StartLavaActiveAnim(Node& lava, int playerId);
    void StartLavaDeactiveAnim(Node& lava, int playerId);

protected:
    void HandleVariantActions(MatchData& m) override;

private:
    Tween lava1Tween, lava2Tween;
};

}  // namespace qv
