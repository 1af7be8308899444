/*
 * Lays out a player's boosters in a scrolling row and tells taps from scrolls.
 * CreateAvailableBoosters clears the row and adds an icon per owned entry, each reporting its
 * pointer events back to the strip. A press records its time, the start of a drag compares against
 * it, and isDragBegan carries the verdict to the click or drag end that follows. Chosen is called
 * from one place, OnBoosterItemClicked, whichever way the tap was recognised.
 */
#include "menu/widgets/BoosterStrip.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScrollView.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVConstants.h"
#include "kit/Kit.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {

// The pointers lead into the catalogue's own Items, so they hold only while that list is left
// unchanged. No catalogue gives an empty list.
std::vector<const QVItemData*> BoostersByRarity(const QVAllItemsData* items, bool rarestFirst) {
    std::vector<const QVItemData*> boosters;
    if (items)
        for (const QVItemData& item : items->Items)
            if (item.ItemType == QVConstants::ItemType::booster) boosters.push_back(&item);
    std::ranges::stable_sort(boosters, [rarestFirst](const QVItemData* a, const QVItemData* b) {
        return rarestFirst ? a->Rarity > b->Rarity : a->Rarity < b->Rarity;
    });
    return boosters;
}

int BoosterStrip::CreateAvailableBoosters(const QVProfile& profile, bool markNew) {
    // Runs before the store check, so without a store the strip ends up empty rather than showing
    // old icons.
    Clear();
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return 0;
    std::vector<int> seen = store->BoostersThatOwnedBefore();
    int index = 0;
    for (const QVItemData* item : BoostersByRarity(store->Items())) {
        for (const InventoryItem& entry : profile.Inventory) {
            // Entries with a count of 0 or less get no icon and take no place in the row, as the
            // index advances only when an icon is added.
            if (entry.ItemId != item->Id || entry.Count <= 0) continue;
            const bool isNew = markNew && std::ranges::find(seen, item->Id) == seen.end();
            if (isNew) {
                // Adding the id to the local list as well means a second inventory entry of the
                // same booster gets no badge.
                seen.push_back(item->Id);
                store->SetBoostersThatOwnedBefore(seen);
            }
            AddBoosterItem(*item, entry.Count, index++, isNew);
        }
    }
    return index;
}

void BoosterStrip::AddBoosterItem(const QVItemData& item, int count, int itemIndex, bool isNew) {
    BoosterSelectionItem& view = BuildBoosterSelectionItem(*Content, ItemSide);
    Node& node = view.GetNode();
    node.SetName("Booster" + std::to_string(item.Id));
    // Anchor and pivot at the left middle make x the icon's left edge, which the sums below rely
    // on.
    node.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f});
    const float w = node.Size().x;
    // With icons 170 wide, index 2 starts at 2 * (170 + 15) + 5 = 375, and the content becomes 545
    // wide. Icons must be added in index order, since the last one sets the scrollable width.
    const float x = static_cast<float>(itemIndex) * (w + BOOSTER_ITEMS_PADDING) + 5;
    node.SetPosition({x, 0});
    Content->SetWidth(x + w);
    using Event = const PointerEvent&;
    view.Init(reward_art::ItemSprite(item), count, item.Id, isNew,
              WhileAlive(*this, [this](BoosterSelectionItem& i) { OnBoosterItemClicked(i); }),
              WhileAlive(*this, [this](Event e, BoosterSelectionItem& i) { OnBoosterItemDragBegin(e, i); }),
              WhileAlive(*this, [this](Event e, BoosterSelectionItem& i) { OnBoosterItemDrag(e, i); }),
              WhileAlive(*this, [this](Event e, BoosterSelectionItem& i) { OnBoosterItemDragEnd(e, i); }),
              WhileAlive(*this, [this](Event e, BoosterSelectionItem& i) { OnBoosterItemPointerDown(e, i); }));
    items.emplace_back(&view);
}

void BoosterStrip::Clear() {
    // An icon may already have been destroyed along with its node, so each reference is tested
    // first.
    for (const Ref<BoosterSelectionItem>& item : items)
        if (item) item->GetNode().Destroy();
    items.clear();
    // Resetting x as well brings a strip that was scrolled away back to its start.
    if (Content) Content->SetWidth(0).SetX(0);
}

void BoosterStrip::ShakeBoosters() {
    for (const Ref<BoosterSelectionItem>& item : items)
        if (item) ShakeObj(item->GetNode());
}

void BoosterStrip::ShakeObj(Node& node) {
    // Rotation turns about the pivot, which sits at the left edge for the layout. It moves to the
    // centre for the wobble and back afterwards, without shifting the icon.
    ExtensionMethods::SetPivotSamePosition(&node, 0.5f, 0.5f);
    // A shake that arrives during another would start from a tilted icon, so the running tween is
    // dropped and the rotation zeroed first.
    CancelTweens(node);
    node.SetRotation(0);
    Animate(node, *this).RotateBy(8, 0.2s).Ease(Shake).Loops(2).Delay(0.1s).Then([this, target = Ref<Node>(&node)] {
        if (target) ExtensionMethods::SetPivotSamePosition(target.Get(), 0, 0.5f);
    });
}

void BoosterStrip::OnBoosterItemClicked(BoosterSelectionItem& item) {
    // The flag is cleared after being read, so a scroll swallows one tap and no more.
    if (!isDragBegan && Chosen) Chosen(item);
    isDragBegan = false;
}

void BoosterStrip::OnBoosterItemPointerDown(const PointerEvent&, BoosterSelectionItem&) {
    boosterItemClickTime = QVConstants::GetEpochTimeSec();
    // A press that turned into a scroll reports no tap, so its mark would otherwise swallow the next real one.
    isDragBegan = false;
}

void BoosterStrip::OnBoosterItemDragBegin(const PointerEvent& event, BoosterSelectionItem&) {
    // A drag that starts at once scrolls the strip; one that starts after a hold is still a tap.
    if (QVConstants::GetEpochTimeSec() - boosterItemClickTime >= DRAG_ITEM_THRESHOLD_TIME) return;
    if (Scroll) Scroll->OnBeginDrag(event);
    isDragBegan = true;
}

void BoosterStrip::OnBoosterItemDrag(const PointerEvent& event, BoosterSelectionItem&) {
    if (Scroll) Scroll->OnDrag(event);
}

void BoosterStrip::OnBoosterItemDragEnd(const PointerEvent& event, BoosterSelectionItem& item) {
    if (Scroll) Scroll->OnEndDrag(event);
    // The pointer makes no tap of a press that moved; a drag the strip did not take still is one where it ends on
    // the icon it began on.
    if (!isDragBegan && item.GetNode().ScreenRect().Contains(event.position)) OnBoosterItemClicked(item);
}

BoosterStrip& BuildBoosterStrip(Node& parent, Vec2 size, float itemSide) {
    auto well = kit::Well(parent, size).Name("BoostersScrollView");
    Node& view = well;
    view.Add<ClipRect>();
    Node& content = view.AddChild("BoostersContent");
    // The content starts with no width and grows to the right from the well's left edge as icons
    // are added.
    content.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f}).SetSize({0, itemSide}).SetPosition({0, 0});
    auto& scroll = view.Add<ScrollView>();
    scroll.content = Ref<Node>(&content);
    scroll.vertical = false;
    auto& strip = view.Add<BoosterStrip>();
    strip.Content = Ref<Node>(&content);
    strip.Scroll = Ref<ScrollView>(&scroll);
    strip.ItemSide = itemSide;
    return strip;
}

}  // namespace qv
