#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    layouts.Register(QVRewardsPopup::AssetKey, BuildRewardsPopup);
    layouts.Register(ItemDetailsPopup::AssetKey, BuildItemDetailsPopup);
    layouts.Register(ArenaDetailsPopup::AssetKey, BuildArenaDetailsPopup);
    layouts.Register(SkillUpgradePopup::AssetKey, BuildSkillUpgradePopup);
    layouts.Register(BoosterSelectPopup::AssetKey, BuildBoosterSelectPopup);
    layouts.Register(BarSelectPopup::AssetKey, BuildBarSelectPopup);
}

}  // namespace qv
