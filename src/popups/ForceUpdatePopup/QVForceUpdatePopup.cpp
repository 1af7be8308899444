/*
 * Fills the force-update popup's texts, skipping one that is not set, and opens the store page on
 * the update click, which leaves the popup itself open.
 */
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"

#include "engine/ui/Text.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "popups/Shared/PopupSound.h"
#include "popups/Shared/StorePage.h"

namespace qv {

void QVForceUpdatePopup::Awake() {
    hidePageView = false;
    Setup();
    if (Text1) Text1->SetText(kit::LocalizedUpper("new_version_released"));
    if (Text2) Text2->SetText(kit::LocalizedUpper("download_for_continue"));
}

void QVForceUpdatePopup::UpdateClicked() {
    popups::Play(&SoundManager::PlayClick);
    StorePage::Open();
}

}  // namespace qv
