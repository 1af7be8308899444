/*
 * Runs the retreat question from a clear backdrop to its dark state and back. Both buttons go
 * through one method that runs the chosen callback and then closes.
 */
#include "popups/RetreatPopup/QVRetreatPopup.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"

namespace qv {
namespace {

constexpr float BackdropAlpha = 0.8f;
constexpr Seconds DarkenTime = 0.4s;
constexpr Seconds LightenTime = 0.6s;

}  // namespace

void QVRetreatPopup::Awake() {
    if (BackImg) BackImg->SetOpacity(0);
    hidePageView = false;
    Setup();
}

void QVRetreatPopup::Init(Callback onResume, Callback onRetreat) {
    _onResume = std::move(onResume);
    _onRetreat = std::move(onRetreat);
}

void QVRetreatPopup::Show() {
    QVPopupBase::Show([this] {
        // Hide may be called while the popup still slides in; darkening then would work against
        // the fade-out.
        if (BackImg && !closedCalled)
            backdrop = Animate(BackImg, *this).Alpha(BackdropAlpha, DarkenTime).Ease(OutQuint);
    });
}

void QVRetreatPopup::ResumeClicked() {
    Act(_onResume);
}

void QVRetreatPopup::RetreatClicked() {
    Act(_onRetreat);
}

void QVRetreatPopup::Act(const Callback& action) {
    // A second tap while it slides out would resume or give up twice.
    if (closedCalled) return;
    // The callback runs first. If it closes the popup itself, the Hide below finds that done and
    // returns.
    Invoke(action);
    Hide();
}

void QVRetreatPopup::Hide() {
    if (closedCalled) return;
    // Stops a darkening still under way, or two tweens would drive the same opacity.
    backdrop.Cancel();
    if (BackImg) Animate(BackImg, *this).Alpha(0, LightenTime).Ease(OutQuint);
    QVPopupBase::Hide(true);
}

}  // namespace qv
