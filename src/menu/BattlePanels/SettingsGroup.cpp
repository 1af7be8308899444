/*
 * Runs the corner menu: it folds and unfolds three entries in chained tweens, shows the count of
 * announcements and sends taps on as navigation notifications. Two flags steer it: isOpen tells
 * the resting state, and isInteractable is down while the entries move, so that no second run can
 * start. A press outside the open menu takes the same path as a tap on its button.
 */
#include "menu/BattlePanels/SettingsGroup.h"

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

void Tick() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
}

void Navigate(const Object* sender, NavigationType type) {
    NotificationCenter::Post(sender, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

}  // namespace

void SettingsGroup::Awake() {
    notifTooltip = TooltipData{kit::Localized("tooltip_notification_title"),
                               kit::Localized("tooltip_notification_desc"), Ref<Node>(&GetNode()), 300};
}

void SettingsGroup::Start() {
    if (ClosedIcon) ClosedIcon->SetActive(true);
    if (OpenIcon) OpenIcon->SetActive(false);
    if (ItemContainer) ItemContainer->SetActive(false);
    // All entries rest at the track's origin, behind the button; the targets in MenuClicked are
    // measured from there.
    for (const Ref<Node>& item : Items)
        if (item) item->SetPosition({0, 0});
}

// Counts up to 9 are shown as they are, 10 and more as "9+". The same tooltip data goes with both
// notifications, shown for a count above zero and deleted otherwise.
void SettingsGroup::UpdateUI(const QVProfile& p) {
    const int n = p.AnnCount;
    if (NotifsCount) NotifsCount->SetText(n < 10 ? std::to_string(n) : "9+");
    NotificationCenter::Post(this, n > 0 ? NotifType::ShowFreeTimeToolTip : NotifType::DeleteFreeTimeTooltip,
                             notifTooltip);
    if (AlertBadge) AlertBadge->SetActive(n > 0);
    if (NotifActiveBack) NotifActiveBack->SetActive(n > 0);
}

// Expects all three entries to be set and `first` to be 0, 1 or 2; from 3 on nothing would move
// and `then` would never run.
void SettingsGroup::Stage(int first, float to, Callback then) {
    // Entries from `first` on move together; the last of them reports the end of the stage.
    for (int i = first; i < 3; ++i) {
        Node& item = *Items[static_cast<std::size_t>(i)];
        Tween move = Animate(item, *this).LocalY(to, AnimTime);
        if (i == 2) move.Then(std::move(then));
    }
}

void SettingsGroup::MenuClicked() {
    if (!isInteractable) return;
    isInteractable = false;
    if (!isOpen) {
        ItemContainer->SetActive(true);
        OpenIcon->SetActive(true);
        ClosedIcon->SetActive(false);
        // All three go to -130, then the last two to -260, then the last to -390, in three stages
        // of 0.05 s. Each stage starts from the end of the one before.
        Stage(0, -ItemHeight, [this] {
            Stage(1, -2 * ItemHeight, [this] {
                Stage(2, -3 * ItemHeight, [this] {
                    isOpen = true;
                    isInteractable = true;
                });
            });
        });
        return;
    }
    // The same way back: the last entry joins the second at -260, both join the first at -130, and
    // all return to 0. The container is switched off only then, so the entries stay visible while
    // they move.
    Stage(2, -2 * ItemHeight, [this] {
        Stage(1, -ItemHeight, [this] {
            Stage(0, 0, [this] {
                isOpen = false;
                ClosedIcon->SetActive(true);
                OpenIcon->SetActive(false);
                isInteractable = true;
                ItemContainer->SetActive(false);
            });
        });
    });
}

void SettingsGroup::Update(float) {
    if (!isOpen || !isInteractable || !ItemContainer) return;
    Engine* engine = Engine::Current();
    if (!engine || !engine->GetPointer().PressedThisFrame()) return;
    // The container's rectangle includes the button, so a press there is left to the button's own
    // click instead of being handled twice.
    if (!ItemContainer->ScreenRect().Contains(engine->GetPointer().Position())) MenuClicked();
}

void SettingsGroup::SettingsClicked() {
    Tick();
    Navigate(this, NavigationType::settings_popup);
}

void SettingsGroup::AnoouncementsClicked() {
    Tick();
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // Without a profile there is nothing to check, and the page is opened directly.
    if (p && !p->Announcements) {
        // Not yet fetched: the headers ask for the page when the answer arrives. A list once received, even an
        // empty one, opens at once.
        if (WSAPI* ws = WSAPI::Instance()) ws->GetAnnouncements();
        return;
    }
    Navigate(this, NavigationType::announcements_page);
}

void SettingsGroup::FriendsClicked() {
    Tick();
    Navigate(this, NavigationType::friends_popup);
}

}  // namespace qv
