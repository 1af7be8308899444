/*
 * Runs the two lights of the offline cover. `Awake` sets the texts, then a repeating timer drives
 * `StartLightAnim`, which keeps its place between ticks in `_lightIndex` and `_animDirection`.
 */
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "kit/Texts.h"

namespace qv {
namespace {

constexpr Seconds LightFade = 0.25s;

bool Lit(int index) {
    return index == 1 || index == 2;
}

}  // namespace

void QVNoConnectionPopup::Awake() {
    hidePageView = false;
    Setup();
    if (Text1) Text1->SetText(kit::LocalizedUpper("connection_problem"));
    if (Text2) Text2->SetText(kit::LocalizedUpper("trying_to_reconnect"));
    StartLightAnim();
    for (const Ref<Node>& light : Lights)
        if (light) light->SetOpacity(0);
    Every(*this, LightPeriod, [this] { StartLightAnim(); });
}

void QVNoConnectionPopup::StartLightAnim() {
    if (IsGone()) return;
    // From index 0 the first call lights nothing and only moves to 1. After that the steps are 1
    // on, 2 on, 2 off, 1 off, and round again: at either end the direction flips and the index
    // stays, so the same light is used twice running.
    const int i = _lightIndex;
    if (Lit(i) && i - 1 < static_cast<int>(Lights.size()) && Lights[i - 1])
        Animate(Lights[i - 1], *this).Alpha(_animDirection > 0 ? 1.0f : 0.0f, LightFade).Ease(OutBack);
    const int next = i + _animDirection;
    if (Lit(next))
        _lightIndex = next;
    else
        _animDirection = -_animDirection;
}

}  // namespace qv
