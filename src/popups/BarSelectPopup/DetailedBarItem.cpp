/*
 * Draws one bar skin's card and turns taps into callbacks or a request for the details screen.
 * BuildDetailedBarItem makes the parts and fills the Refs; Init must follow before the card is of
 * use, and may be called again whenever the skin's state changes. Whether the skin is owned
 * decides what a tap does, while buying has its own button and callback.
 */
#include "popups/BarSelectPopup/DetailedBarItem.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/RewardArt.h"
#include "model/Reward.h"

namespace qv {
namespace {

using kit::LocalizedUpper;

}  // namespace

// Sets the card for one state out of active, locked, for sale or merely owned. The Refs are used
// unchecked, so the card must come from BuildDetailedBarItem.
void DetailedBarItem::Init(const QVItemData& value, bool isOwned, bool active, std::function<void(int)> selected,
                           bool isLocked, bool isNew, std::function<void(int)> onBuy) {
    // A copy, so later taps do not depend on the caller's item.
    data = value;
    owned = isOwned;
    locked = isLocked;
    itemSelected = std::move(selected);
    buy = std::move(onBuy);
    Title->SetText(value.Title);
    if (auto* picture = RarityImg->Get<Picture>())
        picture->SetSprite(kit::CardSprite(reward_art::KitRarity(value.Rarity)));
    // The picture is made once and never changed, so a card must keep the same skin for life;
    // BarSelectPopup sees to that by keeping its cards by id.
    if (!skin) {
        skin = &SkinHolder->AddChild("Skin");
        skin->SetSize(reward_art::SkinViewSize).SetScale(1.4f);
        skin->Add<Picture>(reward_art::SkinSprite(value.Id));
    }
    // Everything goes back to the plain owned look first. A card that was locked or for sale would
    // otherwise keep its lock, its faded parts or its buy button.
    ActiveImg->SetActive(active);
    Owned->GetNode().SetActive(active);
    LockImg->SetActive(false);
    BuyBtn->SetActive(false);
    Title->GetNode().SetOpacity(1);
    skin->SetOpacity(1);
    RarityImg->SetOpacity(1);
    // The order decides: active wins over locked, and locked over not owned, so a locked skin
    // shows no price. An owned skin that is not in use matches no branch and keeps the plain look.
    if (active) {
        Owned->SetText(LocalizedUpper("active"));
    } else if (locked) {
        Title->GetNode().SetOpacity(0.3f);
        skin->SetOpacity(0.3f);
        LockImg->SetActive(true);
        RarityImg->SetOpacity(0.3f);
    } else if (!owned) {
        BuyBtn->SetActive(true);
        if (auto* picture = CostType->Get<Picture>())
            picture->SetSprite(reward_art::SpriteOf(Reward(value.CostType, 0, 0), nullptr));
        Cost->SetText(std::to_string(value.Cost));
    }
    NewBadge->SetActive(isNew);
}

void DetailedBarItem::OnClicked() {
    if (owned) {
        // The badge goes as soon as the skin is tapped, without waiting for the next Init.
        NewBadge->SetActive(false);
        if (itemSelected) itemSelected(data.Id);
        return;
    }
    InfoClicked();
}

// The message carries two numbers, the screen to open and then the skin's id.
void DetailedBarItem::InfoClicked() {
    NotificationCenter::Post(this, QVConstants::NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::item_details), data.Id});
}

void DetailedBarItem::BuyBtnClicked() {
    if (buy) buy(data.Id);
}

// Makes an empty card and its click handlers; the caller places it and calls Init.
DetailedBarItem& BuildDetailedBarItem(Node& parent) {
    Node& node = parent.AddChild("Skin");
    node.SetSize({280, 400});
    node.Add<Picture>().SetColor(Color::Clear);
    Ref<Node> back = kit::Icon(node, kit::CardSprite(kit::Rarity::Common), {280, 400}).Name("Rarity");
    Ref<Node> active = kit::Glow(node, 460, kit::palette::Positive).Name("ActiveGlow");
    Node& holder = node.AddChild("Holder");
    holder.SetSize({240, 120}).SetPosition({0, 50});
    Ref<Text> title = kit::Label(node, "", kit::TextRole::Caption).Size({250, 44}).Bottom(34);
    Ref<Text> owned = kit::Label(node, "", kit::TextRole::Heading, kit::palette::Positive).Size({228, 56}).At({0, -60});
    Ref<Node> lock = kit::Icon(node, "icons/symbol_lock", {100, 100}).At({0, -50});
    kit::Piece buyButton = kit::PriceButton(node, kit::Go, "icons/gem", "").Name("Buy").Size({240, 96}).Bottom(-60);
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    // Falls back to a fixed English word when there is no localization manager.
    Ref<Node> badge =
        kit::Tag(node, texts ? texts->UpperCase(texts->GetLocalizedValue("new_tag")) : "NEW").At({-90, 178});
    auto& card = node.Add<DetailedBarItem>();
    card.RarityImg = back;
    card.ActiveImg = active;
    card.SkinHolder = kit::Piece(holder);
    card.Title = title;
    card.Owned = owned;
    card.LockImg = lock;
    // The price button serves twice, as the node to show or hide and as the text of the cost. Its
    // icon is looked up by name so that Init can change the currency.
    card.BuyBtn = buyButton;
    card.Cost = buyButton;
    card.CostType = Ref<Node>(buyButton.GetNode().FindAnywhere("Icon"));
    card.NewBadge = badge;
    buyButton.OnClick(card, &DetailedBarItem::BuyBtnClicked);
    node.Add<Button>().OnClick(card, &DetailedBarItem::OnClicked);
    return card;
}

}  // namespace qv
