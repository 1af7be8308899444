/*
 * Shows the tutorial's overlays over the menu: a plain greeting, and a prompt that highlights the
 * battle button and waits for a tap on it. Both set active before asking for the overlay and pass
 * SkipStep as the way out when none can be made; the greeting clears active in its own handler,
 * while the prompt leaves that to the callbacks it is given.
 */
#include "tutorial/TutorialController.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "menu/MainPageController.h"
#include "model/QVProfile.h"
#include "model/TutorialData.h"
#include "model/UserDataManager.h"
#include "tutorial/TutorialPopup.h"

namespace qv {

using QVConstants::TutorialType;

void TutorialController::ShowWelcome() {
    active = true;
    // Finishing and skipping end the greeting alike, so both handlers are this one.
    const auto done = [this] {
        Complete(TutorialType::welcome);
        active = false;
    };
    InstantiatePopup(
        [done](TutorialPopup& popup) {
            const QVProfile* p = UserDataManager::Instance()->Profile();
            TutorialData data;
            data.Message = ExtensionMethods::ToQVUpper(
                QVLocalizationManager::Instance()->GetLocalizedValue("tutorial_welcome", {p ? p->Nickname : ""}));
            data.OnActDone = done;
            data.OnSkip = done;
            popup.SetData(std::move(data));
        },
        SkipStep(TutorialType::welcome));
}

void TutorialController::ShowPlay(Callback onComplete, Callback onSkip, std::string localKey) {
    // Clears active as well, so a caller that had already claimed the step does not block those
    // after it.
    if (!MenuGuard() || !mainPage || !mainPage->BattleActive) {
        active = false;
        return;
    }
    active = true;
    InstantiatePopup(
        [this, localKey = std::move(localKey), onComplete = std::move(onComplete),
         onSkip = std::move(onSkip)](TutorialPopup& popup) {
            TutorialData data;
            data.Message = ExtensionMethods::ToQVUpper(QVLocalizationManager::Instance()->GetLocalizedValue(localKey));
            data.MaskType = QVConstants::TutorialMaskType::sprite;
            data.ActionType = QVConstants::TutorialActionType::click;
            // The mask lies wherever the battle button stands when the overlay has loaded.
            Node& button = *mainPage->BattleActive;
            // Without a picture the sprite stays unset, and the popup opens a plain rectangle of
            // the same place and size.
            if (const Picture* face = button.Get<Picture>()) data.MaskSprite = face->GetSprite();
            MaskOver(button, data);
            data.OnActDone = onComplete;
            data.OnSkip = onSkip;
            popup.SetData(std::move(data));
        },
        SkipStep(TutorialType::click_play));
}

}  // namespace qv
