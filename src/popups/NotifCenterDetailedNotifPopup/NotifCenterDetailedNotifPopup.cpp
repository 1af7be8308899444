/*
 * Looks up one announcement in the player's profile by id and puts its title and full text on the
 * page. `Init` fills the page, and `CloseClicked` leaves it.
 */
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "model/UserDataManager.h"

namespace qv {

void NotifCenterDetailedNotifPopup::Start() {
    Setup();
}

// The first entry with the id wins. With no store, no profile, no list or no match, the code falls
// through to the warning and clears both texts, so that no earlier wording is left on show.
void NotifCenterDetailedNotifPopup::Init(int announcementId) {
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    if (profile && profile->Announcements) {
        for (const AnnouncementData& a : *profile->Announcements) {
            if (a.Id != announcementId) continue;
            if (HeaderText) HeaderText->SetText(ExtensionMethods::ToQVUpper(a.Title));
            // The full text is the server's, drawn as it stands.
            if (Desc) Desc->SetText(a.FullDesc);
            return;
        }
    }
    Log::Warning("No announcement {} to show", announcementId);
    if (HeaderText) HeaderText->SetText({});
    if (Desc) Desc->SetText({});
}

void NotifCenterDetailedNotifPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

}  // namespace qv
