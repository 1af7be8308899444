/*
 * Shows the not-enough-coin alert with its yes/no choice over the menu, waking the texts before
 * the popup is built from its layout; if the build gives no AlertPopup, the menu stands alone.
 */
#include "engine/scene/Layouts.h"
#include "frame/QVLocalizationManager.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {

void BuildAlertScene(Node& s) {
    MenuBehind(s);

    QVLocalizationManager::Instance()->WakeUp(Language());
    Node* popup = GetLayouts().Build(AlertPopup::AssetKey, s);
    auto* alert = popup ? popup->Get<AlertPopup>() : nullptr;
    if (!alert) return;
    alert->SetData(QVAlertData(QVConstants::AlertType::attention,
                               QVLocalizationManager::Instance()->GetLocalizedValue("not_enough_coin"),
                               QVConstants::AlertActionType::yesno));
    alert->Show();
}

}  // namespace qv::tour
