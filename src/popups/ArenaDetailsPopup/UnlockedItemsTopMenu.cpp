/*
 * Remembers the picked tab, keeps the tab bar in step with it and tells the page callback.
 */
#include "popups/ArenaDetailsPopup/UnlockedItemsTopMenu.h"

#include "kit/Tabs.h"

namespace qv {

void UnlockedItemsTopMenu::SetData(std::function<void(int)> onPageChanged) {
    pageChanged = std::move(onPageChanged);
    MenuChangeAnim();
}

void UnlockedItemsTopMenu::Select(int tab) {
    lastSelectedMenu = selectedMenu;
    selectedMenu = tab;
    MenuChangeAnim();
    if (pageChanged) pageChanged(selectedMenu);
}

void UnlockedItemsTopMenu::MenuChangeAnim() {
    // A pick that began in the tab bar already matches, and the test keeps it from selecting
    // again.
    if (MenuItems && MenuItems->Selected() != selectedMenu) MenuItems->Select(selectedMenu);
}

}  // namespace qv
