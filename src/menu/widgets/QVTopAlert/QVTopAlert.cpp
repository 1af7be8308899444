/*
 * Plays queued alerts through one banner. AddAlert fills the queue, CheckNext takes the front
 * alert, UpdateUI dresses the banner for it and Show slides it in; after the stay, or a button
 * press, Hide slides it out and calls CheckNext again. `active` stays true through this whole
 * cycle, which keeps a new alert from interrupting the one on screen. Start has to run before the
 * first alert, because the slide and the button placement use the positions it records.
 */
#include "menu/widgets/QVTopAlert/QVTopAlert.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/QVScreenScaler.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"

namespace qv {
namespace {

using QVConstants::AlertActionType;
using QVConstants::TopAlertType;

}  // namespace

void QVTopAlert::Start() {
    sHeight = GetNode().Size().y;
    const float parentHeight = GetNode().Parent() ? GetNode().Parent()->Size().y : 0;
    // Counts from the parent's centre to the banner's top edge. With a height of 200, a parent of
    // 1920 and a notch of 60 this is 200 + 960 + 60 = 1220, so the banner's lower edge rests 60
    // above the parent's top.
    defaultPos = sHeight + parentHeight * 0.5f + QVScreenScaler::NOTCH_TOP;
    GetNode().SetPosition({0, defaultPos});
    // Recorded before an alert can move a lone button to the middle; ShowButton returns to these
    // positions later.
    if (Btn1) btn1DefaultPos = Btn1->Position();
    if (Btn2) btn2DefaultPos = Btn2->Position();
}

void QVTopAlert::AddAlert(QVTopAlertData alert) {
    alerts.push_back(std::move(alert));
    if (!active) CheckNext();
}

void QVTopAlert::CheckNext() {
    if (alerts.empty()) {
        active = false;
        return;
    }
    currentAlert = std::move(alerts.front());
    alerts.pop_front();
    // The content changes while the banner is still out of sight, so the old alert is not seen
    // turning into the new one.
    UpdateUI();
    Show();
}

void QVTopAlert::Show() {
    active = true;
    moveTween.Cancel();
    // Takes off what Start added for height and notch, which leaves half the parent's height: 1220
    // - 200 - 60 = 960, the parent's top edge.
    moveTween = Animate(GetNode(), *this).LocalY(defaultPos - sHeight - QVScreenScaler::NOTCH_TOP, Move).Then([this] {
        // An alert with buttons also leaves after the stay; in that case neither of its actions
        // runs.
        waitTween = After(*this, Stay, [this] { Hide(); });
    });
}

void QVTopAlert::Hide() {
    // After a button press the pending wait would otherwise call Hide a second time, possibly on
    // the next alert.
    waitTween.Cancel();
    moveTween.Cancel();
    moveTween = Animate(GetNode(), *this).LocalY(defaultPos, Move).Then([this] { CheckNext(); });
}

std::string QVTopAlert::GetIconSprite() const {
    const std::size_t index = currentAlert.Type == TopAlertType::challenge ? 1 : 0;
    return index < Icons.size() ? Icons[index] : std::string();
}

void QVTopAlert::SetProgress(float share) {
    progress = std::clamp(share, 0.0f, 1.0f);
    if (!ProgressSlider || !ProgressSlider->Fill) return;
    Node& fill = ProgressSlider->Fill->GetNode();
    // The fill's left inset is assumed on the right as well: in a bar 620 wide with the fill at x
    // = 5, the full width is 610 and a share of 0.5 gives 305.
    const float full = fill.Parent()->Size().x - 2 * fill.Position().x;
    fill.SetWidth(progress * full);
    fill.SetActive(progress > 0);
}

void QVTopAlert::ShowButton(const Ref<Node>& button, const Ref<Text>& label, const char* key, std::optional<float> x) {
    if (!button) return;
    button->SetActive(true);
    // Placed anew on each call, since an earlier single-button alert may have left this button at
    // x = 0.
    const Vec2 home = button == Btn1 ? btn1DefaultPos : btn2DefaultPos;
    button->SetPosition({x ? *x : home.x, home.y});
    if (label) label->SetText(kit::LocalizedUpper(key));
}

void QVTopAlert::UpdateUI() {
    // A fill still running for the previous alert would overwrite this one's progress.
    fillTween.Cancel();
    if (Title) Title->SetText(kit::LocalizedUpper("mission_completed_title"));
    if (Desc) Desc->SetText(currentAlert.Desc);
    if (Icon) Icon->SetSprite(GetIconSprite());
    if (ProgressSlider) ProgressSlider->GetNode().SetActive(false);
    if (ProgressValue) ProgressValue->GetNode().SetActive(false);
    switch (currentAlert.ActionType) {
        case AlertActionType::none: {
            if (Btn1) Btn1->SetActive(false);
            if (Btn2) Btn2->SetActive(false);
            if (Desc) Desc->GetNode().SetActive(true);
            const auto& p = currentAlert.Params;
            // A progress alert needs three numbers: start share, end share and gain. With {0.2,
            // 0.5, 3.6} the bar starts at 20 %, the label reads "+4" and the bar fills to 50 %.
            // With fewer, the alert stays a plain text one.
            if (currentAlert.Type != TopAlertType::mission_progress || p.size() < 3) break;
            if (Desc) Desc->GetNode().SetActive(false);
            if (Title) Title->SetText(currentAlert.Desc);
            if (ProgressSlider) ProgressSlider->GetNode().SetActive(true);
            SetProgress(p[0]);
            if (ProgressValue) {
                ProgressValue->GetNode().SetActive(true);
                ProgressValue->SetText("+" + std::to_string(static_cast<int>(std::lround(p[2]))));
            }
            const float from = p[0], to = p[1];
            fillTween = Animate(GetNode(), *this)
                            .Value(from, to, Seconds(0.3f), [this](float v) { SetProgress(v); })
                            .Delay(Seconds(0.4f));
            break;
        }
        case AlertActionType::yesno:
            ShowButton(Btn1, Btn1Text, "yes", std::nullopt);
            ShowButton(Btn2, Btn2Text, "no", std::nullopt);
            break;
        case AlertActionType::ok:
        case AlertActionType::confirm:
            if (Btn2) Btn2->SetActive(false);
            ShowButton(Btn1, Btn1Text, currentAlert.ActionType == AlertActionType::ok ? "ok" : "confirm", 0.0f);
            break;
        case AlertActionType::discard:
            if (Btn1) Btn1->SetActive(false);
            // Uses the second button, so a lone discard runs `Action2`, not `Action1`.
            ShowButton(Btn2, Btn2Text, "discard", 0.0f);
            break;
        case AlertActionType::confirmdiscard:
            ShowButton(Btn1, Btn1Text, "confirm", std::nullopt);
            ShowButton(Btn2, Btn2Text, "discard", std::nullopt);
            break;
        default: break;
    }
}

void QVTopAlert::Btn1Clicked() {
    // Runs while `active` is still true, so an alert added by the action waits in the queue until
    // this one has slid out.
    if (currentAlert.Action1) currentAlert.Action1();
    Hide();
}

void QVTopAlert::Btn2Clicked() {
    if (currentAlert.Action2) currentAlert.Action2();
    Hide();
}

}  // namespace qv
