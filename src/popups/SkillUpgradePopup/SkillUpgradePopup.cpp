/*
 * Shows the player's skills, power and balances from the stored profile and sends upgrade and
 * reset requests through the commands. It changes no balances or levels itself: a press sends a
 * request, and a SkillsRefreshed or SkillUpgraded notice leads to UpdateUI, which reads the
 * profile afresh and passes it to the header, the badge and the rows. UpdateSkillLevels also
 * decides whether a reset is possible, and ResetSkillsClicked relies on that flag.
 */
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "menu/widgets/QVPowerBadge.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAlertData.h"
#include "model/QVAllItemsData.h"
#include "model/SkillLevelsData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"
#include "popups/Showcase/PopupOpening.h"
#include "popups/SkillUpgradePopup/QVSkillBar.h"
#include "popups/SkillUpgradePopup/SubPageHeader.h"

namespace qv {
namespace {

using QVConstants::NotifType;

void Click() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
}

}  // namespace

SkillCommands SkillCommands::Server() {
    return {[](QVConstants::SkillType type) {
                if (WSAPI* api = WSAPI::Instance()) api->UpgradeSkill(type);
            },
            [] {
                if (WSAPI* api = WSAPI::Instance()) api->ResetSkills();
            }};
}

void SkillUpgradePopup::Start() {
    subscribeNotification(NotifType::SkillsRefreshed, &SkillUpgradePopup::Redraw);
    subscribeNotification(NotifType::SkillUpgraded, &SkillUpgradePopup::Redraw);
    // The first fill waits for the popup's own opening and sets the header's numbers at once; the
    // two notices above let them count.
    WhenOpened(*this, [this] {
        UpdateUI(false);
        HideLoadingLayout();
    });
    Setup();
}

void SkillUpgradePopup::Init(SkillCommands value) {
    commands = std::move(value);
    // The header has to be in place by now, or it keeps showing trophies and gets no way to close
    // this popup.
    if (PageHeader) {
        PageHeader->EnableSkillPoints();
        // The shop would open behind this popup, which the menu leaves open.
        PageHeader->CloseOwner = [this] { Hide(true); };
    }
}

void SkillUpgradePopup::UpdateUI(bool animate) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // UpdateSkillLevels uses the store and profile unchecked and relies on this test.
    if (!p) return;
    if (PageHeader) PageHeader->UpdateUI(*p, animate);
    const int cost = store->Params ? store->Params->SPRefreshCost : 0;
    ResetCostText->SetText(std::to_string(cost));
    PowerBadge->SetData(static_cast<int>(static_cast<float>(p->Power) + p->PowerFromBarSkin), true);
    UpdateSkillLevels();
}

void SkillUpgradePopup::UpdateSkillLevels() {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile& p = *store->Profile();
    canSkillPointsReset = false;
    const QVItemData* skin = reward_art::FindItem(store->Items(), p.SelectedBar);
    const SkillLevelsData* table = store->SkillLevels();
    for (size_t i = 0; i < p.SkillLevels.size(); ++i) {
        const UserSkillLevel& u = p.SkillLevels[i];
        // Comes before the row check, so a level in a skill without a row still allows a reset.
        if (u.Level > 0) canSkillPointsReset = true;
        if (i >= SkillBars.size()) {
            Log::Warning("No row for skill {}", i);
            continue;
        }
        std::optional<QVSkillLevel> row;
        // Without a table entry row stays empty, and the bar then shows the skill as fully
        // upgraded.
        if (const QVSkillLevel* found = table ? table->Find(u.SkillType, u.Level) : nullptr) row = *found;
        std::optional<QVSkillEffectData> effect;
        if (skin) {
            const auto it = std::ranges::find(skin->SkillEffects, u.SkillType, &QVSkillEffectData::SkillType);
            if (it != skin->SkillEffects.end()) effect = *it;
        }
        SkillBars[i]->Init([this](QVConstants::SkillType type) { UpgradeClicked(type); }, effect, p.SkillPoints, p.Coin,
                           u, row);
    }
    const int cost = store->Params ? store->Params->SPRefreshCost : 0;
    // A reset needs a raised level and the gems for it: with one skill at level 2 and 50 gems
    // against a cost of 60, the flag falls back to false and both texts are dimmed to half.
    if (p.Gem < cost) canSkillPointsReset = false;
    const float alpha = canSkillPointsReset ? 1 : 0.5f;
    ResetCostText->GetNode().SetOpacity(alpha);
    ResetBtnText->GetNode().SetOpacity(alpha);
}

void SkillUpgradePopup::UpgradeClicked(QVConstants::SkillType type) {
    // The row has already clicked for this press.
    if (closedCalled) return;
    if (commands.UpgradeSkill) commands.UpgradeSkill(type);
}

void SkillUpgradePopup::ResetSkillsClicked() {
    // Dimming the texts does not take the button's handler away, so the refusal happens here.
    if (closedCalled || !canSkillPointsReset) return;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    // The alert's callback holds a copy of the command and not this popup, so it does not depend
    // on the popup still being there.
    auto reset = commands.ResetSkills;
    NotificationCenter::Post(
        this, NotifType::ShowAlertPopup,
        QVAlertData(QVConstants::AlertType::attention, texts ? texts->GetLocalizedValue("reset_skills_sure_desc") : "",
                    QVConstants::AlertActionType::yesno, [reset] {
                        Click();
                        if (reset) reset();
                    }));
}

void SkillUpgradePopup::CloseClicked() {
    Hide(true);
}

}  // namespace qv
