/*
 * Builds an item cell with a frame for each of three rarities and one icon, dresses it for a given
 * item and posts a navigation request when it is tapped. `BuildArenaBoosterItem` sets the node
 * references that `SetData` uses unchecked, so they must be in place before data is given.
 * `SetData` also keeps the id that the tap sends.
 */
#include "popups/ArenaDetailsPopup/ArenaBoosterItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "kit/Kit.h"
#include "menu/widgets/RewardArt.h"

namespace qv {

void ArenaBoosterItem::SetData(int id, const std::string& sprite, bool isSkin, QVConstants::Rarity rarity) {
    itemId = id;
    using QVConstants::Rarity;
    // Another rarity leaves the frames alone, so a newly built cell keeps the common one, which is
    // the only one built active.
    if (rarity == Rarity::common || rarity == Rarity::rare || rarity == Rarity::epic) {
        CommonImg->SetActive(rarity == Rarity::common);
        RareImg->SetActive(rarity == Rarity::rare);
        EpicImg->SetActive(rarity == Rarity::epic);
    }
    auto* picture = Icon->Get<Picture>();
    if (!isSkin) {
        if (picture) picture->SetSprite(sprite);
        return;
    }
    // Only the picture is switched off, not its node: the skin becomes a child of that node and
    // would vanish with it.
    if (picture) picture->SetEnabled(false);
    Node& skin = Icon->AddChild("Skin");
    skin.SetSize(reward_art::SkinViewSize).SetScale(0.8f);
    skin.Add<Picture>(sprite);
}

void ArenaBoosterItem::OnSelected() {
    // The receiver gets two integers in a fixed order, the destination and then the item: for item
    // 12, {item_details, 12}.
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::item_details), itemId});
}

ArenaBoosterItem& BuildArenaBoosterItem(Node& parent, float size) {
    Node& node = parent.AddChild("Item");
    // The cell is taller than wide: a `size` of 200 gives 200 by 260, with an icon 140 square.
    node.SetSize({size, size * 1.3f}).SetAnchors({0, 1}).SetPivot({0, 1});
    // Clear, yet it takes the finger over the whole cell.
    node.Add<Picture>().SetColor(Color::Clear);
    Ref<Node> common = kit::Icon(node, kit::CardSprite(kit::Rarity::Common), node.Size()).Name("Common");
    Ref<Node> rare = kit::Icon(node, kit::CardSprite(kit::Rarity::Rare), node.Size()).Name("Rare").Active(false);
    Ref<Node> epic = kit::Icon(node, kit::CardSprite(kit::Rarity::Epic), node.Size()).Name("Epic").Active(false);
    Ref<Node> icon = kit::Icon(node, reward_art::NeutralSprite, {size * 0.7f, size * 0.7f}).Name("Icon");
    auto& item = node.Add<ArenaBoosterItem>();
    item.CommonImg = common;
    item.RareImg = rare;
    item.EpicImg = epic;
    item.Icon = icon;
    node.Add<Button>().OnClick(item, &ArenaBoosterItem::OnSelected);
    return item;
}

}  // namespace qv
