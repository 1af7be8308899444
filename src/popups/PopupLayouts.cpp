#include "popups/PopupLayouts.h"

#include "engine/scene/Layouts.h"
#include "popups/AlertPopup/AlertPopup.h"

namespace qv {

void RegisterPopupLayouts(Layouts& layouts) {
    layouts.Register(AlertPopup::AssetKey, BuildAlertPopup);
}

}  // namespace qv
