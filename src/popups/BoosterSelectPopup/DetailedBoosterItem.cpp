/*
 * Builds one booster card, fills it from an item's data and answers taps on it. The builder
 * creates the nodes with empty texts and hands them to the component; Init must follow, since it
 * supplies the texts, pictures and dimming as well as the id that a tap needs. The lock flag and
 * count it stores later decide whether a tap only clears the badge or asks for the item's details.
 */
#include "popups/BoosterSelectPopup/DetailedBoosterItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Kit.h"
#include "menu/widgets/RewardArt.h"

namespace qv {

void DetailedBoosterItem::Init(const QVItemData& value, int amount, bool isLocked, bool isNew) {
    data = value;
    ItemId = value.Id;
    count = amount;
    locked = isLocked;
    Title->SetText(value.Title);
    if (auto* picture = Icon->Get<Picture>()) picture->SetSprite(reward_art::ItemSprite(value));
    if (auto* picture = RarityImg->Get<Picture>())
        picture->SetSprite(kit::CardSprite(reward_art::KitRarity(value.Rarity)));
    Count->SetText("x" + std::to_string(amount));
    // Count 0 dims a card just as a lock does, but an unlocked one still shows its "x0", while a
    // locked card hides the count and shows the lock.
    const bool dim = locked || count == 0;
    Icon->SetOpacity(dim ? 0.25f : 1);
    Title->GetNode().SetOpacity(dim ? 0.3f : 1);
    RarityImg->SetOpacity(dim ? 0.25f : 1);
    LockImg->SetActive(locked);
    Count->GetNode().SetActive(!locked);
    NewBadge->SetActive(isNew);
}

void DetailedBoosterItem::OnClicked() {
    if (!locked && count > 0) {
        NewBadge->SetActive(false);
        return;
    }
    InfoClicked();
}

void DetailedBoosterItem::InfoClicked() {
    // 0 is the id of a card that Init has not filled yet, so there is nothing to open.
    if (ItemId == 0) return;
    // The receiver gets a bare list of ints, so the order counts: the destination first, then the
    // item's id.
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::item_details), ItemId});
}

DetailedBoosterItem& BuildDetailedBoosterItem(Node& parent) {
    Node& node = parent.AddChild("Booster");
    node.SetSize({280, 400});
    node.Add<Picture>().SetColor(Color::Clear);
    // Common is only the starting frame; Init swaps in the one for the item's rarity.
    Ref<Node> back = kit::Icon(node, kit::CardSprite(kit::Rarity::Common), {280, 400}).Name("Rarity");
    Ref<Node> icon = kit::Icon(node, reward_art::NeutralSprite, {190, 190}).At({0, 40});
    Ref<Text> title = kit::Label(node, "", kit::TextRole::Caption).Size({250, 44}).Bottom(34);
    Ref<Text> count =
        kit::Label(node, "", kit::TextRole::Value, kit::palette::RewardLight).Size({120, 50}).At({70, 160});
    Ref<Node> lock = kit::Icon(node, "icons/symbol_lock", {110, 110}).At({0, 40});
    Ref<Node> frame = kit::Glow(node, 420, kit::palette::Positive).Active(false);
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    Ref<Node> badge =
        kit::Tag(node, texts ? texts->UpperCase(texts->GetLocalizedValue("new_tag")) : "NEW").At({-90, 178});
    auto& card = node.Add<DetailedBoosterItem>();
    card.RarityImg = back;
    card.Icon = icon;
    card.Title = title;
    card.Count = count;
    card.LockImg = lock;
    card.SelectedFrame = frame;
    card.NewBadge = badge;
    node.Add<Button>().OnClick(card, &DetailedBoosterItem::OnClicked);
    return card;
}

}  // namespace qv
