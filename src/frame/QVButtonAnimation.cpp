/*
 * Slides the stripe across the button in an endless loop; the measured widths set both ends of the
 * way, so PrepareLightPosition has to run before StartLightAnim.
 */
#include "frame/QVButtonAnimation.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace qv {

void QVButtonAnimation::Start() {
    PrepareLightPosition();
    StartLightAnim();
}

void QVButtonAnimation::PrepareLightPosition() {
    if (!LightRt || !ButtonRt) return;
    buttonWidth = ButtonRt->Size().x;
    lightWidth = LightRt->Size().x;
    // With both centred, a button 300 wide and a stripe 100 wide give -200, where the edges just
    // touch; the sweep ends at 200.
    LightRt->SetX(-(lightWidth + buttonWidth) / 2);
}

void QVButtonAnimation::StartLightAnim() {
    if (!LightRt) return;
    anim = TweenBuilder(*LightRt, *this).LocalX((lightWidth + buttonWidth) / 2, 1s).Delay(1s).LoopDelay(3s).Loops(-1);
}

void QVButtonAnimation::PauseAnim() {
    anim.Pause();
}

void QVButtonAnimation::ResumeAnim() {
    anim.Resume();
}

}  // namespace qv
