#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/DailyBonusPopup/DailyBonusPopup.h"
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    // Missions, bonus, announcements, leagues and friends
    layouts.Register(DailyMissionsPopup::AssetKey, BuildDailyMissionsPopup);
    layouts.Register(DailyBonusPopup::AssetKey, BuildDailyBonusPopup);
}

}  // namespace qv
