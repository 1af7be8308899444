/*
 * Moves a dialog's content in from above and back out again while its backdrop fades. Awake parks
 * the content one popup height up, Show brings it down to zero, and Hide sends it back to the same
 * height and then releases the node. Either part may be missing, and the rest still runs.
 */
#include "popups/Shared/DropInPopup.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "frame/SoundManager.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

constexpr float BackdropAlpha = 0.8f;
constexpr Seconds FadeTime = 0.3s;
constexpr Seconds DropTime = 0.4s;
constexpr Seconds RiseTime = 0.6s;

}  // namespace

void DropInPopup::Awake() {
    if (AlphaLayout) AlphaLayout->SetOpacity(0);
    sHeight = GetNode().Size().y;
    if (Content) Content->SetPosition({0, sHeight});
}

void DropInPopup::Show(Callback onComplete) {
    if (AlphaLayout) openAlpha = Animate(AlphaLayout, *this).Alpha(BackdropAlpha, FadeTime);
    popups::Play(&SoundManager::PlayPopupSlideIn);
    if (!Content) return Invoke(onComplete);
    openContent = Animate(Content, *this).LocalY(0, DropTime).Ease(OutQuint).Then(std::move(onComplete));
}

void DropInPopup::Hide() {
    if (closedCalled) return;
    closedCalled = true;
    // The opening tweens drive the same position and opacity as the closing ones, so they must
    // stop first.
    openContent.Cancel();
    openAlpha.Cancel();
    popups::Play(&SoundManager::PlayPopupSlideOut);
    if (AlphaLayout) Animate(AlphaLayout, *this).Alpha(0, FadeTime);
    auto release = [this] {
        Node& node = GetNode();
        // A node that the layouts do not release is destroyed here, unless its destruction has
        // already begun.
        if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
    };
    if (!Content) return release();
    // The release hangs on the content's tween because it is the longer one, 0.6 s against 0.3 s
    // for the backdrop.
    Animate(Content, *this).LocalY(sHeight, RiseTime).Ease(OutQuint).Then(release);
}

}  // namespace qv
