/*
 * Drives the cannon through a swallow, a turn and a shot as a chain of tweens and timers, each
 * step starting the next. PullAndPushAnim stores the ball, the angle and the last-shot flag in
 * members, and the later steps read them from there, so one shot must end before the next begins.
 * A last shot ends with the cannon hidden.
 */
#include "arena/QVCannon.h"

#include <cmath>

#include "arena/Burst.h"
#include "arena/MatchCamera.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "frame/SoundManager.h"

namespace qv {

void QVCannon::Awake() {
    State = 0;
}

void QVCannon::Show(float animtTime, Callback onComplete) {
    SoundManager::Instance()->PlayMyCannonAppear();
    count = CANNON_COUNT;
    if (CountText) CountText->SetText(std::to_string(count));
    // Zero means that the scale has not been read yet. It must be read before the node is shrunk
    // to 0 below, or the pop-in would grow to nothing.
    if (defaultScale == Vec2{0, 0}) defaultScale = GetNode().Scale();
    isAnimating = false;
    GetNode().SetActive(true);
    GetNode().SetScale(0);
    GetTweens().CancelAll(GetNode());
    const auto done = [this, onComplete] {
        active = true;
        if (onComplete) onComplete();
    };
    // Without a time the callback runs before Show returns, so PullAndPushAnim goes straight on to
    // Pull.
    if (animtTime <= 0) {
        GetNode().SetScale(defaultScale);
        return done();
    }
    Animate(*this).Scale(defaultScale, Seconds(animtTime)).Ease(Easing(OutCirc)).Then(done);
}

void QVCannon::UpdateAngle(const Node& target) {
    if (isAnimating) return;
    const Vec2 d = target.WorldPosition() - GetNode().WorldPosition();
    GetNode().SetRotation(std::atan2(d.y, d.x) * Rad2Deg);
}

void QVCannon::PullAndPushAnim(Node& target, float angle, bool finished) {
    targetAngle = angle;
    ball = &target;
    deactivateOnAnimComplete = finished;
    if (active) {
        Pull();
    } else {
        Show(0, [this] { Pull(); });
    }
}

void QVCannon::Pull() {
    // Kept before the ball shrinks to half, so that OnPullComplete can grow it back to this size.
    ballScale = ball->Scale();
    isAnimating = true;
    State = 1;
    if (PullPart) PullPart->Restart();
    SoundManager::Instance()->PlayCannonEat();
    Animate(*ball, *this).Scale(ballScale * 0.5f, Seconds(0.2f));
    After(*this, Seconds(PullSeconds), [this] { OnPullComplete(); });
}

void QVCannon::OnPullComplete() {
    Animate(*this).Rotate(targetAngle, Seconds(0.25f)).Then([this] {
        --count;
        if (CountText) CountText->SetText(std::to_string(count));
        SoundManager::Instance()->PlayCannonFire();
        State = 2;
        Animate(*ball, *this).Scale(ballScale, Seconds(0.25f));
        After(*this, Seconds(0.125f), [this] {
            if (PushPart) {
                PushPart->GetNode().SetActive(true);
                PushPart->Restart();
            }
            if (MatchCamera* cam = CameraOf(GetNode())) cam->Shake(1, 8, 0.1f, 0.4f);
        });
        // Counted from the shot, not from the burst: with the burst at 0.125 s, this comes 0.225 s
        // after it.
        After(*this, Seconds(PushSeconds), [this] { OnPushComplete(); });
    });
}

void QVCannon::OnPushComplete() {
    State = 0;
    // After a last shot isAnimating stays set, so UpdateAngle does not turn the cannon while it
    // pops out; Show clears it.
    if (!deactivateOnAnimComplete) {
        isAnimating = false;
        return;
    }
    SoundManager::Instance()->PlayMyCannonDisappear();
    Animate(*this).Scale(0, Seconds(0.3f)).Delay(1s).Ease(Easing(InBack)).Then([this] {
        if (PushPart) PushPart->GetNode().SetActive(false);
        GetNode().SetActive(false);
        GetNode().SetScale(defaultScale);
    });
}

}  // namespace qv
