#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "model/Line.h"
#include "model/StadiumData.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"

namespace qv {

class ArenaSelectItem;
class Node;
class Picture;

/// One bar of the self-playing card in a bar skin, with its timer running down over the bar's life.
class UISkinView : public QVBaseBehaviour {
public:
    /// Copies the skin's drawing under the view; the second picture of the copy is its timer.
    void SetSkin(const std::string& skin, const std::string& timer);
    /// Shows `line` (field units) turned by `angle` radians, `length` long, its timer shrinking over `blockTime`.
    void ShowLine(const Line& line, float blockTime, float angle, float length);
    void HideLine();
    bool IsSkinSet() const { return isSkinSet; }
    const std::string& Skin() const { return skin; }

    void Awake() override;

private:
    Ref<Node> childSkin, timer;
    Tween timerTween;
    std::string skin;
    bool isSkinSet = false;
};

/// The small match that plays itself on the centred arena card: a ball bounces across a 638 by 799 field, two
/// computer-drawn bars in different skins send it back, and in the second and third arena of each base arena two
/// obstacles slide (and in the third also turn). Its own rules, no goals, no sounds. Its node lies in the card's
/// field, whose local units are the field's, origin at the lower left.
class ArenaGameplayAnim : public QVBaseBehaviour {
public:
    static constexpr Vec2 DefaultSize{638, 799};
    static constexpr float MidY = 399.5f;
    static constexpr float BallRadius = 30;
    static constexpr float BarMaxSpeedEffect = 600;
    static constexpr float BarMinSpeedEffect = 200;
    static constexpr float ObstacleSpeed = 180;
    static constexpr float ObstacleTurn = 180;
    static constexpr float StartSpeed = 300;

    /// One ball and light sprite per base arena.
    std::vector<std::string> BallSprites;
    Ref<Node> Ball;
    Ref<Picture> BallLight;
    Ref<UISkinView> P1Skin, P2Skin;

    /// The bar skins to draw the two bars from: sprite and timer sprite of each.
    void Init(std::vector<std::pair<std::string, std::string>> skinTemplates);
    /// Sets up and starts a mini match on `item`'s field, with its obstacle pictures.
    void StartAnim(ArenaSelectItem& item);
    /// Shrinks everything away, then puts the ball back to its start.
    void FadeOut();
    /// Stops and restarts the stepping; a card never started stays still.
    void PauseAnim() { started = false; }
    void ResumeAnim() { started = isInitialized; }

    bool Running() const { return started; }
    Vec2 BallPosition() const { return ballPosition; }
    Vec2 BallSpeed() const { return ballSpeed; }
    const std::vector<StadiumObstacle>& Obstacles() const { return arenaObstacles; }
    const Line& P1Line() const { return p1Line; }
    const Line& P2Line() const { return p2Line; }
    /// One frame of the mini match, as the engine runs it while started.
    void Step(float dt);

    void Awake() override;
    void Update(float seconds) override;

private:
    void Reset();
    void FadeIn(Callback onComplete);
    void UpdateObstacles(float dt);
    void UpdateBall(float dt);
    void BarTimeOuts(float dt);
    void CheckBlocks();
    bool HitBar(Line& bar, float speed, Vec2 move, float dt);
    bool HitObstacle(Vec2 move, float dt);

    std::vector<std::pair<std::string, std::string>> skinTemplates;
    std::vector<StadiumObstacle> arenaObstacles;
    std::vector<Ref<Node>> arenaObstacleImages;
    Vec2 ballPosition{0, 0}, ballSpeed{0, 0};
    Line p1Line{{0, 0}, {0, 0}, LineType::p1block}, p2Line{{0, 0}, {0, 0}, LineType::p2block};
    float p1Time = 0, p2Time = 0, p1Speed = 0, p2Speed = 0;
    float afterCollidedObs = -1;
    bool started = false;
    bool isInitialized = false;
};

}  // namespace qv
