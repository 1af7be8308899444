#pragma once

#include <string>

#include "arena/QVArenaVariant.h"
#include "engine/tween/Tween.h"

namespace qv {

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
    /// Lights an open crack and lets it spit embers, or puts both out.
    void SetAglow(Node& crack, bool on);

    Tween lava1Tween, lava2Tween;
};

}  // namespace qv
