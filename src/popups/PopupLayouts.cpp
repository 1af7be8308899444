#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
    layouts.Register(QVRetreatPopup::AssetKey, BuildRetreatPopup);
    layouts.Register(QVNoConnectionPopup::AssetKey, BuildNoConnectionPopup);
    layouts.Register(QVForceUpdatePopup::AssetKey, BuildForceUpdatePopup);
    layouts.Register(RatePopup::AssetKey, BuildRatePopup);
    layouts.Register(ChangeNicknamePopup::AssetKey, BuildChangeNicknamePopup);
    layouts.Register(QVPlayerProfile::AssetKey, BuildPlayerProfile);
    layouts.Register(QVLevelUpPopup::AssetKey, BuildLevelUpPopup);
}

}  // namespace qv
