#pragma once

#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// The base of the slide-in popups. After `Setup` a popup waits one width to the right; `Show` slides it in and then
/// posts `PopupOpened`; `Hide` posts `PopupClosed` at once, slides it out and releases it. It can cover itself with
/// a fading loading overlay, and its close button's X swings now and then over an enlarged touch area. Every step
/// after a wait does nothing once the popup is gone. Main thread only.
class QVPopupBase : public QVBaseBehaviour {
public:
    /// The arms of the close button's X; null for a popup without one.
    Ref<Node> X1, X2;
    /// Faded in and out by the loading operations.
    Ref<Node> LoadingLayout;

    /// The base set-up, run from each popup's own start step: parks the popup one width to the right, enlarges the
    /// close button and starts its swing. A popup that keeps the pages visible clears `hidePageView` before.
    void Setup();
    void Show(Callback done = {});
    /// Only the first call does anything; a later caller's `done` never runs.
    void Hide(bool destroy, Callback done = {});
    void ShowLoadingLayout(Callback done = {});
    /// Always ends with the overlay inactive, then `done`.
    void HideLoadingLayout(Callback done = {});
    /// Whether the back key may close it.
    bool CanClose() const { return closable; }

    /// The name of the transparent square that widens the close button's touch area.
    static constexpr const char* EnlargeName = "btnEnlarge";
    static constexpr float EnlargeSide = 200;

protected:
    float sWidth = 0;
    bool closedCalled = false;
    bool closable = true;
    /// Sent with both notifications so that the main menu can hide its pages behind the popup.
    bool hidePageView = true;
    Tween openTween;
    Tween hideLoadingLayoutTween;

private:
    void Swing(float direction);
    void FadeLoadingLayout(float to, bool activeAfter, Callback done);
};

/// Hides the popup in `held` for good and makes the popup of asset `key` under `parent` in its place, held and shown
/// once it is loaded. The load is dropped when `owner`, which holds `held`, is gone first.
void ReplacePopup(Ref<QVPopupBase>& held, const std::string& key, Node& parent, const Object& owner);

}  // namespace qv
