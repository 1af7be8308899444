#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "frame/TooltipData.h"
#include "menu/QVMenuButton.h"

namespace qv {

class Node;

/// The tab bar under the main pages: one tab per page, a light under the selected one that slides with the scroll,
/// and the badges that point at something new or waiting (an affordable skill upgrade, a new bar skin or booster,
/// the daily gift). It hands the idle hints of those to the battle page through the bus.
class QVFooter : public Component {
public:
    std::vector<Ref<QVMenuButton>> MenuButtons;
    Ref<Node> SelectedLight;

    /// Lays the tabs out evenly and gives each its page and the page view's selection.
    void Init(QVMenuButton::PageSelect ps);
    /// Page `indx` has been reached.
    void PageChanged(int indx);
    /// `v` is the continuous page coordinate, 0 to 2; ignored before `Init`.
    void UpdateUI(float v);
    /// Works the badges out from the store's profile and posts the related notifications.
    void UpdateBadges();

    bool Inited() const { return inited; }
    void Awake() override;

private:
    void MoveLightTo(int tab);

    bool inited = false;
    TooltipData upgradeSkillsTooltipData, dailyGiftAvailableTooltipData, newBoosterAvailableTooltipData,
        newSkinAvailableTooltipData;
    std::vector<int> boostersThatOwnedBefore, skinsThatOwnedBefore;
};

}  // namespace qv
