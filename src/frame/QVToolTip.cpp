/*
 * Takes the bubble through opening, shown and closing. `SetData` reaches `Init`, at once or from
 * the callback of `Hide`; `Init` sets text and placement, then `Show` waits, fits the width and
 * scales the bubble up. The wait and both scalings share one tween handle, so starting either
 * direction first cancels the step under way. `open` stays true until closing has ended.
 */
#include "frame/QVToolTip.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/SoundManager.h"

namespace qv {
namespace {

constexpr Seconds ShowWait = 0.2s;
constexpr Seconds ScaleTime = 0.3s;

}  // namespace

std::string QVToolTip::Compose(const std::string& title, const std::string& text) {
    if (title.empty()) return text;
    return "<color=\"#ffc000ff\"><b>" + title + "</b></color>\n" + text;
}

void QVToolTip::Start() {
    if (Tick) Tick->SetActive(false);
    if (Hint) Hint->SetScale(0);
    GetNode().SetActive(false);
    subscribeNotification(QVConstants::NotifType::HideToolTip, [this](const Notification&) { Hide(); });
}

void QVToolTip::SetData(TooltipData data) {
    if (!open) return Init(data);
    Hide([this, data = std::move(data)] { Init(data); });
}

void QVToolTip::Init(const TooltipData& d) {
    if (d.Width > 0) msgMaxWidth = static_cast<float>(d.Width);
    open = true;
    if (Desc) Desc->SetText(Compose(d.Title, d.Txt));
    // Text with its own line breaks is never narrowed; the break after a title does not count, as
    // only `Txt` is searched.
    autoResize = d.Txt.find('\n') == std::string::npos;
    if (!d.Obj || !Hint || !Content) return Show();
    const Vec2 screen = Engine::Current()->ScreenSize();
    const Rect r = d.Obj->LocalRect();
    const Vec2 centre = d.Obj->ToScreen(r.Center());
    // A target 80 high gives 15 + 40 = 55 from its centre, negated in the lower half since y grows
    // downwards.
    float o = AnchorGap + r.height / 2;
    const bool below = centre.y > screen.y / 2;
    if (below) o = -o;
    // The pivot follows the target across the screen: at a quarter of the width, a quarter of the
    // bubble lies to its left, which helps to keep it within the nearer edge.
    Hint->SetPivot({screen.x > 0 ? centre.x / screen.x : 0.5f, below ? 1.0f : 0.0f});
    Hint->SetPosition({0, below ? -HintOffset : HintOffset});
    if (Tick) Tick->SetRotation(below ? 0 : 180);
    Content->SetWorldPosition(d.Obj->ToScreen(r.Center() + Vec2{0, o}));
    Show();
}

void QVToolTip::Show(Callback done) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayPopupBounceIn();
    GetNode().SetActive(true);
    showHideTween.Cancel();
    showHideTween = After(*this, ShowWait, [this, done = std::move(done)] {
        if (Desc) {
            // Only a single line may be narrowed; measured at its natural width.
            Desc->SetMaxWidth(0);
            const bool tooWide = autoResize && Desc->PreferredSize().x > msgMaxWidth;
            Desc->SetMaxWidth(tooWide ? msgMaxWidth : 0);
        }
        if (!Hint) return Invoke(done);
        showHideTween = TweenBuilder(*Hint, *this).Scale(1, ScaleTime).Ease(OutBack).Then([this, done] {
            if (Tick) Tick->SetActive(true);
            Invoke(done);
        });
    });
}

void QVToolTip::Hide(Callback done) {
    showHideTween.Cancel();
    if (Tick) Tick->SetActive(false);
    // `done` runs last because it may reopen the tooltip; clearing `open` or deactivating the node
    // after it would undo that.
    auto closed = [this, done = std::move(done)] {
        GetNode().SetActive(false);
        if (Desc) Desc->SetMaxWidth(0);
        open = false;
        Invoke(done);
    };
    if (!Hint) return closed();
    showHideTween = TweenBuilder(*Hint, *this).Scale(0, ScaleTime).Ease(InBack).Then(std::move(closed));
}

void QVToolTip::Update(float) {
    if (!open || !Hint) return;
    const PointerRouter& pointer = GetPointer();
    if (pointer.PressedThisFrame() && !Hint->ScreenRect().Contains(pointer.Position())) Hide();
}

}  // namespace qv
