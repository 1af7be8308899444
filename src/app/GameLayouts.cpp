#include "app/GameLayouts.h"

#include "frame/PreLaunch.h"
#include "net/NetLayouts.h"
#include "popups/PopupLayouts.h"

namespace qv {

void RegisterGameLayouts(Layouts& layouts) {
    PreLaunch::Register(layouts);
    RegisterNetLayouts(layouts);
    RegisterPopupLayouts(layouts);
}

}  // namespace qv
