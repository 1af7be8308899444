/*
 * Plays one tutorial step as an overlay: it dims the screen, types the message, draws an arrow to
 * the highlight, opens the mask and then waits for the finger. SetData resets the parts, lays them
 * out and starts that chain, in which each stage starts the next when it ends; touches count only
 * once StartActionAnim has set interactable. Taps, drags, the skip button and the timer all lead
 * to Finish, which lets the first through and ignores the rest. The step's handler runs after the
 * fade-out, just before the overlay is released.
 */
#include "tutorial/TutorialPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "engine/ui/Utf8.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "tutorial/TutorialShade.h"

namespace qv {
namespace {

using QVConstants::TutorialActionType;
using QVConstants::TutorialMaskType;

/// -1, 0 or 1: which side of the middle a coordinate lies on.
float SideOf(float v) {
    return v > 0 ? 1.0f : v < 0 ? -1.0f : 0.0f;
}

}  // namespace

void TutorialPopup::SetData(TutorialData step) {
    data = std::move(step);
    // Taken before UpdateUI, since placing the box, timed or not, is reckoned from it.
    totalSize = GetNode().Size();
    MaskImage->SetActive(false);
    BorderImage->SetActive(false);
    Bar->SetActive(false);
    Msg->SetText("");
    Arrow->SetOpacity(0);
    MsgBox->SetScale(0);
    MaskImage->SetOpacity(0);
    BorderImage->SetOpacity(0);
    BackLayout->SetColor(Color::Black.WithAlpha(0));
    UpdateUI();
    Show();
    // The time runs from here and not from the end of the typing, so a long message leaves less
    // time to read it whole.
    if (data.ActionType == TutorialActionType::time) After(*this, TimedStep, [this] { Finish(data.OnActDone); });
}

void TutorialPopup::UpdateUI() {
    GetNode().SetPosition({0, 0});
    // A step without a skip handler cannot be skipped, so the button is hidden.
    SkipBtn->SetActive(static_cast<bool>(data.OnSkip));
    switch (data.MaskType) {
        case TutorialMaskType::sprite: SetMaskSprite(); break;
        case TutorialMaskType::rect: SetMaskRect(); break;
        case TutorialMaskType::none: HideMask(); break;
    }
    if (data.GivePaddingClose) SkipBtn->SetY(-250);
}

void TutorialPopup::SetMaskSprite() {
    MaskImage->SetPosition(data.MaskPos).SetSize(data.MaskSize).SetScale(Vec2{data.FlipX ? -1.0f : 1.0f, 1});
    BorderImage->SetActive(false);
    if (data.MaskSprite) {
        BackLayout->OpenSprite(*data.MaskSprite, data.MaskPos, data.MaskSize, data.FlipX);
    } else {
        BackLayout->OpenRect(data.MaskPos, data.MaskSize);
    }
    PlaceBox();
}

void TutorialPopup::SetMaskRect() {
    BorderImage->SetActive(true);
    MaskImage->SetPosition(data.MaskPos).SetSize(data.MaskSize).SetScale(1);
    // The border stands out around the hole: a mask of 300 by 100 gets a border of 320 by 120.
    BorderImage->SetPosition(data.MaskPos).SetSize(data.MaskSize + Vec2{20, 20});
    BackLayout->OpenRect(data.MaskPos, data.MaskSize);
    PlaceBox();
}

void TutorialPopup::HideMask() {
    MaskImage->SetActive(false);
    BorderImage->SetActive(false);
    Arrow->SetActive(false);
    BackLayout->Close();
    const bool timed = data.ActionType == TutorialActionType::time;
    // A timed message stands high, under the match's header at the top of the screen, clear of the play.
    MsgBox->SetPosition(timed ? Vec2{0, totalSize.y / 2 - 300} : Vec2{0, 0});
    // A message on a timer lets the match go on under it, touches included.
    BackLayout->SetTakesPointer(!timed);
}

void TutorialPopup::PlaceBox() {
    const float w = totalSize.x, h = totalSize.y;
    const Vec2 at = data.MaskPos;
    // A highlight in the outer part of the screen gets the box beside it, others get it above or
    // below, towards the middle. On a screen of 900 by 1500, a mask at (350, 100) puts the box at
    // (-100, 100), and one at (100, -400) puts it at (100, -100). ArrowAnim reads boxLevel to
    // choose the arrow's side.
    boxLevel = std::abs(at.x) > w / 3;
    if (boxLevel) {
        boxAt = {at.x - SideOf(at.x) * w / 2, at.y};
    } else {
        boxAt = {std::clamp(at.x, -w / 4, w / 4), at.y - SideOf(at.y) * h / 5};
    }
    MsgBox->SetPosition(boxAt);
}

void TutorialPopup::KeepBoxOnScreen() {
    // A highlight near an edge would push the box past it; it stays whole on screen, beside the highlight still.
    const Vec2 half = MsgBox->Size() / 2.0f + Vec2{BoxMargin, BoxMargin};
    // A box larger than the screen gets a room of 0 and is centred; without the lower limit the
    // clamp's bounds would be crossed.
    const Vec2 room = glm::max(totalSize / 2.0f - half, Vec2{0, 0});
    MsgBox->SetPosition(glm::clamp(MsgBox->Position(), -room, room));
}

void TutorialPopup::Show() {
    Animate(MsgBox, *this).Scale(1, 0.4s).Ease(OutBack);
    auto next = [this] { MessageAnim([this] { ArrowAnim([this] { ShowMask([this] { StartActionAnim(); }); }); }); };
    // A timed message leaves the screen undimmed and starts typing at once, as the match goes on
    // under it.
    if (data.ActionType == TutorialActionType::time) return next();
    Animate(BackLayout->GetNode(), *this).Color(Color::Black.WithAlpha(DimAlpha), 0.4s).Then(next);
}

void TutorialPopup::ShowText(int shown) {
    // Cut by characters and not by bytes, so a letter of several bytes is never shown in part.
    Msg->SetText(std::string(Utf8::Prefix(data.Message, static_cast<std::size_t>(shown))));
    const Vec2 text = Msg->PreferredSize();
    Msg->GetNode().SetSize(text);
    MsgBox->SetSize(glm::max(text + MsgPadding, Vec2{160, 120}));
    if (data.MaskType != TutorialMaskType::none) {
        // The box grows with the text, so each time it starts again from the wanted place and is
        // then moved in. Clamping the previous position instead would add up earlier shifts.
        MsgBox->SetPosition(boxAt);
        KeepBoxOnScreen();
    }
}

void TutorialPopup::MessageAnim(Callback onComplete) {
    const auto n = static_cast<int>(Utf8::Length(data.Message));
    ShowText(0);
    // An empty message has nothing to animate, so the chain moves on directly.
    if (n == 0) return onComplete();
    typing = Animate(*this)
                 .Value(0, static_cast<float>(n), Seconds(n * 0.015f),
                        [this](float f) {
                            const int k = static_cast<int>(std::nearbyint(f));
                            // At 15 ms a character several frames round to the same count; they
                            // are passed over, so the text is not laid out again and the click
                            // does not sound twice.
                            if (k == typed) return;
                            typed = k;
                            if (k % 3 == 0 && k > 0)
                                if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
                            ShowText(k);
                        })
                 .Then(std::move(onComplete));
}

void TutorialPopup::ArrowAnim(Callback onComplete) {
    if (data.MaskType == TutorialMaskType::none) return onComplete();
    const Vec2 box = MsgBox->Position();
    const Vec2 mask = MaskImage->Position();
    const Vec2 boxSize = MsgBox->Size();
    const Vec2 maskSize = glm::abs(MaskImage->Size());
    Vec2 direction;
    float rotation, gap;
    // The arrow's picture points down at rotation 0, hence 90 for right, -90 for left and 180 for
    // up. The gap is what lies between the facing edges: centres 400 apart with heights of 200 and
    // 100 leave 250.
    if (boxLevel || std::abs(box.y - mask.y) < 0.0001f) {
        direction = box.x > mask.x ? Vec2{-1, 0} : Vec2{1, 0};
        rotation = box.x > mask.x ? -90.0f : 90.0f;
        gap = std::abs(box.x - mask.x) - (boxSize.x + maskSize.x) / 2;
        // Level with the highlight, as far as the box reaches.
        const float y =
            std::clamp(mask.y, box.y - boxSize.y / 2 + ArrowDefaultHeight, box.y + boxSize.y / 2 - ArrowDefaultHeight);
        Arrow->SetPosition(Vec2{box.x, y} + direction * (ArrowMargin + boxSize.x / 2));
    } else {
        direction = box.y > mask.y ? Vec2{0, -1} : Vec2{0, 1};
        rotation = box.y > mask.y ? 0.0f : 180.0f;
        gap = std::abs(box.y - mask.y) - (boxSize.y + maskSize.y) / 2;
        Arrow->SetPosition(box + direction * (ArrowMargin + boxSize.y / 2));
    }
    // When box and highlight nearly touch or overlap, the gap is small or negative and the arrow
    // keeps its default height.
    const float length = std::max(ArrowDefaultHeight, gap - 2 * ArrowMargin);
    Arrow->SetRotation(rotation).SetHeight(ArrowDefaultHeight).SetActive(true);
    // Fades in short and then grows to its length. The lambda is mutable because it moves
    // onComplete on into the second animation.
    Animate(Arrow, *this).Alpha(1, 0.25s).Then([this, length, onComplete = std::move(onComplete)]() mutable {
        Animate(Arrow, *this).Height(length, 0.3s).Then(std::move(onComplete));
    });
}

void TutorialPopup::ShowMask(Callback onComplete) {
    if (data.MaskType == TutorialMaskType::none) return onComplete();
    if (data.MaskType == TutorialMaskType::rect) {
        BorderImage->SetActive(true);
        Animate(BorderImage, *this).Alpha(1, 0.2s);
    }
    MaskImage->SetActive(true);
    Animate(MaskImage, *this).Alpha(1, 0.2s).Then(std::move(onComplete));
}

void TutorialPopup::StartActionAnim() {
    if (data.ActionType == TutorialActionType::drag) DragAnim();
    if (data.ActionType == TutorialActionType::click) TapAnim();
    // Set only now, so a tap made while the message was still being typed cannot finish the step.
    interactable = true;
    // Where the step waits for the finger, in screen points, for whoever follows the game by its log.
    const Node& node = GetNode();
    const Vec2 from = node.ToScreen(data.ActPoint1), to = node.ToScreen(data.ActPoint2);
    const Vec2 tap = data.ActionType == TutorialActionType::click ? node.ToScreen(data.MaskPos) : MsgBox->ToScreen({});
    if (data.ActionType == TutorialActionType::drag)
        Log::Debug("Tutorial waits for a drag from ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
    else if (data.ActionType != TutorialActionType::time)
        Log::Debug("Tutorial waits for a tap at ({:.0f}, {:.0f})", tap.x, tap.y);
}

void TutorialPopup::TapAnim() {
    // The hand presses the middle of the highlight; the drag's track stays hidden.
    Bar->SetPosition(data.MaskPos).SetRotation(0).SetActive(true);
    if (auto* track = Bar->Get<Picture>()) track->SetEnabled(false);
    Circle->SetRotation(0).SetPosition({0, 0}).SetOpacity(0);
    const auto press = [this] {
        // Stops what is left of the round before. One round takes 0.2 + 0.15 + 0.45 + 0.25 = 1.05
        // s, which fits into the 1.3 s between rounds.
        handTween.Cancel();
        CancelTweens(*Circle);
        HandImg->SetSprite(HandSprites[0]);
        Circle->SetScale(1.25f).SetOpacity(0);
        Animate(Circle, *this).Alpha(1, 0.2s).Then([this] {
            HandImg->SetSprite(HandSprites[1]);
            Animate(Circle, *this).Scale(1, 0.15s).Ease(OutBack).Then([this] {
                handTween = After(*this, 0.45s, [this] {
                    HandImg->SetSprite(HandSprites[0]);
                    Animate(Circle, *this).Alpha(0, 0.25s);
                });
            });
        });
    };
    After(*this, 0.1s, press);
    dragTween = Every(*this, 1.3s, press);
}

void TutorialPopup::DragAnim() {
    const Vec2 p1 = data.ActPoint1, p2 = data.ActPoint2;
    const float a = std::atan2(p2.y - p1.y, p2.x - p1.x) * Rad2Deg;
    const float d = glm::distance(p1, p2);
    const float w = Circle->Size().x;
    // The circle turns with the bar, so for a drag to the left it is turned by 180 degrees, or the
    // hand would stand on its head. From (200, 0) to (-200, 0) the angle is 180 and the hand runs
    // from -200 to 200 along the bar.
    Circle->SetRotation(a < -90 || a > 90 ? 180.0f : 0.0f);
    // Wider by one circle, so that the hand's circle fits inside the track at both ends.
    Bar->SetPosition((p1 + p2) / 2.0f).SetWidth(d + w).SetRotation(a).SetActive(true);
    HandImg->SetSprite(HandSprites[0]);
    Circle->SetOpacity(0);
    After(*this, 0.1s, [this, d] { HandAnim(-d / 2, d / 2); });
    dragTween = Every(*this, 1.3s, [this, d] { HandAnim(-d / 2, d / 2); });
}

// Positions are along the bar. A round lasts 0.3 + 0.2 + 0.5 + 0.2 = 1.2 s, just under the 1.3 s
// at which DragAnim repeats it.
void TutorialPopup::HandAnim(float startX, float endX) {
    handTween.Cancel();
    CancelTweens(*Circle);
    Circle->SetPosition({startX, 0});
    handTween = After(*this, 0.3s, [this, endX] {
        HandImg->SetSprite(HandSprites[1]);
        Animate(Circle, *this).Alpha(1, 0.2s).Then([this, endX] {
            Animate(Circle, *this).LocalX(endX, 0.5s).Then([this] {
                HandImg->SetSprite(HandSprites[0]);
                Animate(Circle, *this).Alpha(0, 0.2s);
            });
        });
    });
}

void TutorialPopup::FailAnim() {
    Node& back = BackLayout->GetNode();
    CancelTweens(back);
    // Back to the resting colour first: a flash cut off half-way would otherwise become the colour
    // this one returns to.
    BackLayout->SetColor(Color::Black.WithAlpha(FailedDimAlpha));
    const Color flash = QVConstants::ToColor("#d1555f", FailedDimAlpha);
    Animate(back, *this).Color(flash, 0.2s).Loops(2, LoopMode::PingPong).Then([this] {
        BackLayout->SetColor(Color::Black.WithAlpha(FailedDimAlpha));
    });
}

void TutorialPopup::Fail() {
    // Steps without a failure handler give no sign of failure either, not even the flash.
    if (!data.OnFail) return;
    FailAnim();
    data.OnFail();
}

Vec2 TutorialPopup::ToOverlay(Vec2 screen) const {
    return GetNode().ToLocal(screen);
}

void TutorialPopup::OnClick(const PointerEvent& e) {
    if (!interactable || hiding) return;
    // Closed while the tap is judged and opened again at the end unless the step has finished.
    interactable = false;
    switch (data.ActionType) {
        case TutorialActionType::drag: {
            const Vec2 p = ToOverlay(e.position);
            const float d1 = glm::distance(p, data.ActPoint1), d2 = glm::distance(p, data.ActPoint2);
            Log::Debug("Tutorial tap {} from the drag's start, {} from its end", d1, d2);
            // A tap can stand for the drag only if it is near both ends, so the ends must be less
            // than twice TapReach apart.
            if (d1 < TapReach && d2 < TapReach) return Finish(data.OnActDone);
            Fail();
            break;
        }
        case TutorialActionType::click: {
            // Measured in the image's own coordinates, so its position and mirroring are taken
            // into account.
            const Vec2 p = MaskImage->ToLocal(e.position);
            if (MaskImage->LocalRect().Contains(p)) return Finish(data.OnActDone);
            break;
        }
        case TutorialActionType::none: return Finish(data.OnActDone);
        case TutorialActionType::time: break;
    }
    interactable = true;
}

void TutorialPopup::OnBeginDrag(const PointerEvent& e) {
    if (!interactable || hiding) return;
    interactable = false;
    // Judged by where the finger was put down, as it has already moved by the time a drag is
    // recognised. A drag that starts well leaves interactable off, so no tap is judged until it
    // ends.
    if (glm::distance(ToOverlay(e.pressPosition), data.ActPoint1) < DragReach) {
        dragStarted = true;
        dragTween.Pause();
        handTween.Cancel();
        CancelTweens(*Circle);
        Circle->SetOpacity(0);
        return;
    }
    Fail();
    interactable = true;
}

void TutorialPopup::OnDrag(const PointerEvent& e) {
    // Passed on in screen points, which is what the bar step draws its ghost line in.
    if (data.OnAct && !hiding) data.OnAct(e.position);
}

void TutorialPopup::OnEndDrag(const PointerEvent& e) {
    // A drag that began too far from the start has already failed and is not judged again.
    if (!dragStarted) return;
    dragStarted = false;
    interactable = false;
    if (glm::distance(ToOverlay(e.position), data.ActPoint2) < DragReach) return Finish(data.OnActDone);
    interactable = true;
    // The hint goes on for another try, and Fail lets the step clear its ghost line.
    dragTween.Resume();
    Fail();
}

void TutorialPopup::SkipClicked() {
    Finish(data.OnSkip);
}

void TutorialPopup::Finish(const Callback& handler) {
    // Timer, tap, drag and skip can come close together; only the first may run a handler, or a
    // step would be applied twice.
    if (hiding) return;
    hiding = true;
    interactable = false;
    dragTween.Cancel();
    handTween.Cancel();
    Hide(handler);
}

void TutorialPopup::Hide(Callback onComplete) {
    Animate(Arrow, *this).Alpha(0, 0.3s);
    Animate(MsgBox, *this).Scale(0, 0.3s).Ease(InBack);
    Node& back = BackLayout->GetNode();
    // A failure flash still running would set the dimmed colour again when it ends and spoil the
    // fade-out.
    CancelTweens(back);
    Animate(back, *this)
        .Color(BackLayout->GetColor().WithAlpha(0), 0.3s)
        .Then([this, onComplete = std::move(onComplete)] {
            // Runs before the release, while the overlay still exists, and may be empty.
            if (onComplete) onComplete();
            Node& node = GetNode();
            const bool released = GetLayouts().Release(node);
            Log::Debug("Is Released :{}", released);
            // An overlay that the layouts do not take back is destroyed here, unless its
            // destruction has already begun.
            if (!released && !node.IsDestroying()) node.Destroy();
        });
}

}  // namespace qv
