#pragma once

#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "frame/QVPopupBase.h"
#include "popups/Showcase/SkinCommands.h"

namespace qv {

class Node;
class Text;
class Notification;
class QVItemData;
class QVSkillBadge;
class ShowcaseLights;

/// One catalogue item in a lit showcase: its picture, name, rarity and the arena that unlocks it, then a booster's
/// description and class or a skin's skill effects with buy, use, in-use or locked. It opens over other popups and
/// leaves the pages visible, and draws and lights the showcase once it has slid in. An item that the catalogue lacks
/// shows the neutral picture alone, and an item that no arena unlocks shows no arena. Main thread only.
class ItemDetailsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "ItemDetailsPopup";

    Ref<Node> RarityPanelBg, Icon, BarShadow, DescPanel, ItemCategory, SelectBtn, BuyBtn, ActiveBadge;
    Ref<Text> HeaderText, UnlockAtText, RarityText, DescText, ItemCategoryText, CostText, ActiveText;
    Ref<ShowcaseLights> Lights;

    /// Subscribes the redraws after buying and selecting.
    void SetData(int itemId, SkinCommands commands = SkinCommands::Server());
    void UpdateUI();
    void BackClicked();
    void BuyClicked();
    void SelectClicked();

    /// The skill badges drawn for a skin.
    const std::vector<QVSkillBadge*>& Badges() const { return badges; }

    void Start() override;

private:
    void DrawBooster(const QVItemData& item);
    void DrawSkin(const QVItemData& item);
    void Redraw(const Notification&) { UpdateUI(); }

    int itemId = 0;
    SkinCommands commands;
    Node* skin = nullptr;
    std::vector<QVSkillBadge*> badges;
};

/// The item details' look: the layout of its asset key.
void BuildItemDetailsPopup(Node& root);

}  // namespace qv
