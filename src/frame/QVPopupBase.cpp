/*
 * Moves a popup between its parked place at x = sWidth and its open place at x = 0, and tells the
 * rest of the game through notifications. Setup has to come before Show and Hide, because it
 * measures sWidth and parks the node. closedCalled lets closing start only once, and the two kept
 * tween handles let Hide cancel a slide-in or an overlay fade before it slides the popup out.
 */
#include "frame/QVPopupBase.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Picture.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"

namespace qv {
namespace {

using QVConstants::NotifType;
constexpr Seconds SlideTime = 0.6s;
constexpr Seconds CloseWait = 0.2s;
constexpr Seconds FadeWait = 0.15s;
constexpr Seconds FadeTime = 0.4s;
constexpr Seconds SwingWait = 2s;
constexpr Seconds SwingTime = 2s;

void WithSound(void (SoundManager::*play)()) {
    if (SoundManager* sound = SoundManager::Instance()) (sound->*play)();
}

}  // namespace

void QVPopupBase::Setup() {
    Node& node = GetNode();
    sWidth = node.Size().x;
    node.SetPosition({sWidth, 0});
    // Set before the early return, so that a popup without X1 is marked as not closable.
    closable = static_cast<bool>(X1);
    if (!X1) return;
    Node& enlarge = X1->AddChild(EnlargeName);
    enlarge.SetSize({EnlargeSide, EnlargeSide});
    enlarge.Add<Picture>().SetColor(Color{1, 1, 1, 0});
    Swing(1);
}

// One swing, which on ending starts the next in the other direction, so the motion goes on while
// X1 exists. Each swing counts from 0 again; a bar symmetric about its centre looks the same there
// as at the 180 degrees where the last one stopped.
void QVPopupBase::Swing(float direction) {
    if (!X1) return;
    Animate(*this)
        .Value(0, 180, SwingTime,
               [this, direction](float f) {
                   // Both arms are tested at every step, as either may go while the tween runs.
                   if (X1) X1->SetRotation(direction * f);
                   if (X2) X2->SetRotation(-direction * f);
               })
        .Delay(SwingWait)
        .Ease(OutQuint)
        .Then([this, direction] { Swing(-direction); });
}

void QVPopupBase::Show(Callback done) {
    WithSound(&SoundManager::PlayPopupSlideIn);
    openTween = Animate(*this).LocalX(0, SlideTime).Ease(OutQuint).Then([this, done = std::move(done)] {
        NotificationCenter::Post(this, NotifType::PopupOpened, hidePageView);
        Invoke(done);
    });
}

void QVPopupBase::Hide(bool destroy, Callback done) {
    if (closedCalled) return;
    WithSound(&SoundManager::PlayMiniClick);
    // Set before the notification, so that a handler which calls Hide again returns at once.
    closedCalled = true;
    // Otherwise a slide-in still running would pull x towards 0 while the slide-out pulls it
    // towards sWidth.
    openTween.Cancel();
    hideLoadingLayoutTween.Cancel();
    NotificationCenter::Post(this, NotifType::PopupClosed, hidePageView);
    WithSound(&SoundManager::PlayPopupSlideOut);
    // The closing notification is already out, but the node leaves only after 0.2 s of wait and
    // 0.6 s of slide.
    Animate(*this)
        .LocalX(sWidth, SlideTime)
        .Delay(CloseWait)
        .Ease(OutQuint)
        .Then([this, destroy, done = std::move(done)] {
            // Runs before the release, while the popup's node still exists.
            Invoke(done);
            if (!destroy) return;
            Node& node = GetNode();
            const bool released = GetLayouts().Release(node);
            Log::Debug("Is Released :{}", released ? "True" : "False");
            // A node that the layouts did not release is destroyed here, unless its destruction
            // has already begun.
            if (!released && !node.IsDestroying()) node.Destroy();
        });
}

void QVPopupBase::FadeLoadingLayout(float to, bool activeAfter, Callback done) {
    // Without an overlay the callback runs at once, so a caller waiting for it still goes on.
    if (!LoadingLayout) return Invoke(done);
    hideLoadingLayoutTween = TweenBuilder(*LoadingLayout, *this)
                                 .Alpha(to, FadeTime)
                                 .Delay(FadeWait)
                                 .Then([this, activeAfter, done = std::move(done)] {
                                     // Showing calls back before the overlay comes on; hiding after it has gone.
                                     if (activeAfter) Invoke(done);
                                     // Tested again, because the overlay may have gone since the
                                     // fade began, even through the callback just above.
                                     if (LoadingLayout) LoadingLayout->SetActive(activeAfter);
                                     if (!activeAfter) Invoke(done);
                                 });
}

void QVPopupBase::ShowLoadingLayout(Callback done) {
    FadeLoadingLayout(1, true, std::move(done));
}

void QVPopupBase::HideLoadingLayout(Callback done) {
    FadeLoadingLayout(0, false, std::move(done));
}

void ReplacePopup(Ref<QVPopupBase>& held, const std::string& key, Node& parent, const Object& owner) {
    if (QVPopupBase* open = held.Get()) open->Hide(true);
    // Cleared before the load, so held is null while loading and stays null when the key is
    // unknown.
    held = nullptr;
    Layouts& layouts = GetLayouts();
    if (!layouts.Has(key)) return;
    layouts.Load(key, parent, owner, [&held](Node* made) {
        if (!made) return;
        if (QVPopupBase* popup = made->GetInChildren<QVPopupBase>()) {
            held = popup;
            popup->Show();
        }
    });
}

}  // namespace qv
