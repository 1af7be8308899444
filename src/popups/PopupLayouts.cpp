#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    layouts.Register(QVRewardsPopup::AssetKey, BuildRewardsPopup);
    layouts.Register(ItemDetailsPopup::AssetKey, BuildItemDetailsPopup);
}

}  // namespace qv
