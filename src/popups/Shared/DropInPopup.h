#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// Base of the dialogs that drop in from above over a darkening backdrop instead of sliding in from the side. They
/// do not count as popups for the menu: they post neither `PopupOpened` nor `PopupClosed`. Main thread only.
class DropInPopup : public QVBaseBehaviour {
public:
    Ref<Node> AlphaLayout, Content;

    /// Fades the backdrop in and drops the content; `onComplete` runs at the end while the popup exists.
    void Show(Callback onComplete = {});
    /// Raises the content, fades the backdrop and releases the popup. Only the first call does anything.
    void Hide();
    bool IsClosing() const { return closedCalled; }

    /// Parks the content one popup height up, over a transparent backdrop.
    void Awake() override;

protected:
    bool closedCalled = false;

private:
    float sHeight = 0;
    Tween openContent, openAlpha;
};

}  // namespace qv
