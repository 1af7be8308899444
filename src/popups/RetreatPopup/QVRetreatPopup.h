#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"

namespace qv {

class Node;

/// Asks during a match whether the player gives up. It slides in over the running match, which it does not pause,
/// and keeps the menu's pages as they are; its backdrop darkens once it has arrived. Resume and retreat each run
/// their callback once and close it; a tap while it leaves does nothing. Main thread only.
class QVRetreatPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "RetreatPopup";

    Ref<Node> BackImg, ResumeBtn, RetreatBtn;

    /// `onResume` lets the match go on; `onRetreat` gives it up.
    void Init(Callback onResume, Callback onRetreat);
    /// Slides in, then darkens the backdrop.
    void Show();
    /// Fades the backdrop while the popup slides out and is released. Only the first call does anything.
    void Hide();
    void ResumeClicked();
    void RetreatClicked();

    void Awake() override;

private:
    void Act(const Callback& action);

    Callback _onResume, _onRetreat;
    Tween backdrop;
};

/// The retreat question's look: the layout of its asset key.
void BuildRetreatPopup(Node& root);

}  // namespace qv
