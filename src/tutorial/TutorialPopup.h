#pragma once

#include <array>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/PointerHandler.h"
#include "frame/QVBaseBehaviour.h"
#include "model/TutorialData.h"

namespace qv {

class Node;
class Picture;
class Text;
class TutorialShade;

/// The tutorial's overlay for one step: it dims the screen with a window over the step's target, points at it with
/// an arrow, types the message into a box, shows a hand tracing the drag it expects, then waits for the tap or drag
/// (or 4 s), fades out, runs the step's handler and releases itself. It is made for one step and never reused.
class TutorialPopup : public QVBaseBehaviour, public PointerHandler {
public:
    static constexpr const char* AssetKey = "Tutorial";
    static constexpr float ArrowMargin = 5;
    static constexpr float ArrowDefaultHeight = 50;
    static constexpr float MsgMaxWidth = 500;
    /// How near act point 1 a drag must begin and act point 2 it must end.
    static constexpr float DragReach = 100;
    /// How near both act points a tap must land to count as the drag.
    static constexpr float TapReach = 50;
    static constexpr Seconds TimedStep = 4s;
    static constexpr float DimAlpha = 0.7f;
    static constexpr float FailedDimAlpha = 0.9f;
    /// The least room between the message box and the screen's edge.
    static constexpr float BoxMargin = 24;

    Ref<TutorialShade> BackLayout;
    Ref<Node> MaskImage, BorderImage, MsgBox, Arrow, Bar, Circle, SkipBtn;
    Ref<Text> Msg;
    Ref<Picture> HandImg;
    std::array<std::string, 2> HandSprites{"tutorial/hand", "tutorial/hand_press"};
    /// The message box's padding round its text.
    Vec2 MsgPadding{64, 56};

    /// The one entry point, right after the overlay is made.
    void SetData(TutorialData data);
    void SkipClicked();

    const TutorialData& Data() const { return data; }
    bool IsInteractable() const { return interactable; }
    bool IsHiding() const { return hiding; }

    unsigned PointerKinds() const override { return Click | Drag; }
    void OnClick(const PointerEvent& e) override;
    void OnBeginDrag(const PointerEvent& e) override;
    void OnDrag(const PointerEvent& e) override;
    void OnEndDrag(const PointerEvent& e) override;

private:
    void UpdateUI();
    void SetMaskSprite();
    void SetMaskRect();
    void HideMask();
    void PlaceBox();
    void KeepBoxOnScreen();
    void Show();
    void MessageAnim(Callback onComplete);
    void ShowText(int shown);
    void ArrowAnim(Callback onComplete);
    void ShowMask(Callback onComplete);
    void StartActionAnim();
    void DragAnim();
    void TapAnim();
    void HandAnim(float startX, float endX);
    void FailAnim();
    void Fail();
    void Hide(Callback onComplete);
    /// Hides and then runs `handler`, once: whatever mix of tap, drag, skip and timer comes, the step ends once.
    void Finish(const Callback& handler);
    Vec2 ToOverlay(Vec2 screen) const;

    TutorialData data;
    bool interactable = false;
    bool dragStarted = false;
    bool hiding = false;
    Tween dragTween, handTween, typing;
    Vec2 totalSize{0, 0};
    int typed = -1;
    /// Where the box rule puts the box, and whether level with the highlight.
    Vec2 boxAt{0, 0};
    bool boxLevel = false;
};

/// The overlay's look, built into `root`, which it stretches over its parent.
void BuildTutorialPopup(Node& root);

}  // namespace qv
