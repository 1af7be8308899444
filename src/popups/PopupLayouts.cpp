#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"
#include "popups/GameEndPopup/GameEndPopup.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    layouts.Register(QVGameEndPopup::AssetKey, BuildGameEndPopup);
    layouts.Register(FindMatchPopup::AssetKey, BuildFindMatchPopup);
    layouts.Register(QVPrematchBoosterPopup::AssetKey, BuildPreMatchBoosterPopup);
    layouts.Register(SearchOpponentPanel::AssetKey, BuildSearchOpponentPanel);
}

}  // namespace qv
