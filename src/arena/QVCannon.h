#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class ParticleSystem;
class Node;
class Text;

/// The cannon of the cannon booster: pops in, follows the ball, swallows it and shoots it out with a shot counter,
/// and pops out after its last shot.
class QVCannon : public QVBaseBehaviour {
public:
    static constexpr int CANNON_COUNT = 3;
    /// How long the swallow and the shot take, as the cannon's clips would.
    static constexpr float PullSeconds = 0.3f, PushSeconds = 0.35f;

    ParticleSystem* PushPart = nullptr;
    ParticleSystem* PullPart = nullptr;
    Text* CountText = nullptr;
    /// 0 idle, 1 swallowing, 2 shooting.
    int State = 0;

    void Show(float animtTime, Callback onComplete);
    void UpdateAngle(const Node& ball);
    void PullAndPushAnim(Node& ball, float targetAngle, bool finished);
    int Count() const { return count; }
    bool IsAnimating() const { return isAnimating; }

    void Awake() override;

private:
    void Pull();
    void OnPullComplete();
    void OnPushComplete();

    float targetAngle = 0;
    Node* ball = nullptr;
    Vec2 defaultScale{0, 0};
    Vec2 ballScale{1, 1};
    bool deactivateOnAnimComplete = false;
    int count = 0;
    bool active = false;
    bool isAnimating = false;
};

}  // namespace qv
