#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

namespace kit {
class Tabs;
}

/// The two tabs over the unlocked items: boosters first, then bar skins. Main thread only.
class UnlockedItemsTopMenu : public QVBaseBehaviour {
public:
    Ref<kit::Tabs> MenuItems;

    /// Called with 0 or 1 when the player picks a tab.
    std::function<void(int)> pageChanged;

    void SetData(std::function<void(int)> onPageChanged);
    void OnTab1Clicked() { Select(0); }
    void OnTab2Clicked() { Select(1); }
    int Selected() const { return selectedMenu; }
    /// Shows the selected tab as chosen.
    void MenuChangeAnim();

private:
    void Select(int tab);

    int selectedMenu = 0;
    int lastSelectedMenu = 1;
};

}  // namespace qv
