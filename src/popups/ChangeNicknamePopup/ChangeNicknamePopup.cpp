/*
 * Shows either the nickname field or the time left until a change is allowed. Awake makes that
 * choice by setting the last change plus the waiting period against the clock. A submitted name is
 * trimmed, upper-cased and passed to SendNickname, and the popup closes without waiting for an
 * answer.
 */
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"

#include <cmath>

#include "engine/scene/Node.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

/// Seconds until the next change is allowed; negative once it is.
double RemainingSeconds() {
    // Missing data counts as 0: without parameters there is no waiting period, and without a
    // profile the last change lies at the start of the epoch.
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const double period = store && store->Params ? store->Params->NicknameChangePeriod : 0;
    const double changedAt = profile ? profile->NicknameChangedAt : 0;
    return changedAt + period - QVConstants::GetEpochTimeSec();
}

}  // namespace

void ChangeNicknamePopup::Awake() {
    DropInPopup::Awake();
    // A handler set before Awake is kept; only an empty one gets the socket command.
    if (!SendNickname)
        SendNickname = [](const std::string& name) {
            if (WSAPI* socket = WSAPI::Instance()) socket->ChangeNickname(name);
        };
    if (NewNickname) NewNickname->characterLimit = NicknameLimit;
    const double remaining = RemainingSeconds();
    // The change opens strictly after the cool-down's last second.
    const bool waiting = remaining >= 0;
    if (NewNicknameInput) NewNicknameInput->SetActive(!waiting);
    if (SubmitBtn) SubmitBtn->SetActive(!waiting);
    if (!TimeAlertLabel) return;
    TimeAlertLabel->GetNode().SetActive(waiting);
    if (waiting)
        TimeAlertLabel->SetText(kit::Localized("change_nickname_time_desc", {GetRemainingTimeText(remaining)}));
}

std::string ChangeNicknamePopup::GetRemainingTimeText(double remainingSecs) {
    const long long total = remainingSecs > 0 ? static_cast<long long>(std::floor(remainingSecs)) : 0;
    // Each unit is taken from what the larger one leaves: 93784 seconds give 1 day, 2 hours and 3
    // minutes, and the last 4 seconds are dropped.
    const long long days = total / 86400, hours = total % 86400 / 3600, minutes = total % 3600 / 60;
    std::string text;
    if (days > 0) text += kit::Localized("days_short", {std::to_string(days)}) + " ";
    if (hours > 0) text += kit::Localized("hours_short", {std::to_string(hours)}) + " ";
    if (minutes > 0) text += kit::Localized("mins_short", {std::to_string(minutes)});
    // A whole number of days or hours would leave a blank before the sentence goes on.
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return kit::Upper(text);
}

void ChangeNicknamePopup::OnSubmitButtonClicked() {
    if (closedCalled || !NewNickname) return;
    const std::string name = ExtensionMethods::TrimWhiteSpace(NewNickname->Value());
    // A blank name leaves the popup open, with no sound, so the player can go on typing.
    if (name.empty()) return;
    popups::Play(&SoundManager::PlayClick);
    Invoke(SendNickname, kit::Upper(name));
    Hide();
}

void ChangeNicknamePopup::CloseClicked() {
    if (closedCalled) return;
    popups::Play(&SoundManager::PlayClick);
    Hide();
}

}  // namespace qv
