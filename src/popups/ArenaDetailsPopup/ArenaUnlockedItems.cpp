/*
 * Sorts an arena's unlocked ids into boosters and skins, builds a grid of cells for each, and
 * slides a strip holding both pages under the view. SetData keeps the item pointers and calls
 * UpdateUI, which hooks up the tabs, makes sure the layout is measured and refills both pages. A
 * picked tab comes back through PageChanged, which moves the strip.
 */
#include "popups/ArenaDetailsPopup/ArenaUnlockedItems.h"

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAllItemsData.h"
#include "model/QVItemData.h"
#include "model/UserDataManager.h"
#include "popups/ArenaDetailsPopup/ArenaBoosterItem.h"
#include "popups/ArenaDetailsPopup/UnlockedItemsTopMenu.h"

namespace qv {
namespace {

constexpr int Pages = 2;

}  // namespace

void ArenaUnlockedItems::Start() {
    Layout();
}

void ArenaUnlockedItems::Layout() {
    laidOut = true;
    pageSize = PagesContainer->Parent()->Size();
    // Shares the width left by four cells among five gaps: a 960 wide view gives (960 - 4 * 180) /
    // 5 = 48.
    padding = (pageSize.x - Columns * ItemWidth) / (Columns + 1);
    PagesContainer->SetSize({pageSize.x * Pages, pageSize.y});
    int i = 0;
    // Centres the pages around the strip's middle: at 960 wide, page 0 sits at -480 and page 1 at
    // 480.
    for (const Ref<Node>* pageNode : {&BoostersPageContainer, &SkinsPageContainer}) {
        (*pageNode)->SetAnchors({0.5f, 1}).SetPivot({0.5f, 1});
        (*pageNode)->SetWidth(pageSize.x);
        (*pageNode)->SetPosition({pageSize.x * i - pageSize.x * (Pages - 1) / 2.f, 0});
        ++i;
    }
    PageAnim();
}

void ArenaUnlockedItems::SetData(const std::vector<int>& unlockedItems) {
    UserDataManager* store = UserDataManager::Instance();
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    unlockedBoosters.clear();
    unlockedSkins.clear();
    // An item of another type than these two lands on neither page. The lists keep pointers, not
    // copies, so the items must outlive them.
    for (int id : unlockedItems) {
        const QVItemData* item = reward_art::FindItem(items, id);
        if (!item) continue;
        if (item->ItemType == QVConstants::ItemType::bar_skin) unlockedSkins.push_back(item);
        if (item->ItemType == QVConstants::ItemType::booster) unlockedBoosters.push_back(item);
    }
    UpdateUI();
}

void ArenaUnlockedItems::UpdateUI() {
    if (TopMenu) TopMenu->SetData([this](int p) { PageChanged(p); });
    // SetData can come before Start, and Fill needs the padding that Layout measures.
    if (!laidOut) Layout();
    Fill(unlockedBoosters, *BoostersPageContainer, boosterItems);
    Fill(unlockedSkins, *SkinsPageContainer, skinItems);
}

void ArenaUnlockedItems::Fill(const std::vector<const QVItemData*>& items, Node& pageNode,
                              std::vector<ArenaBoosterItem*>& made) {
    // The cells of the last fill go first, so repeated calls do not pile up.
    for (ArenaBoosterItem* item : made) item->GetNode().Destroy();
    made.clear();
    for (size_t i = 0; i < items.size(); ++i) {
        ArenaBoosterItem& cell = BuildArenaBoosterItem(pageNode, ItemWidth);
        const int col = static_cast<int>(i % Columns);
        const int row = static_cast<int>(i / Columns);
        // Rows run downwards, hence the negative y. With a padding of 48, item 5 is column 1 of
        // row 1, at 276, -330.
        cell.GetNode().SetPosition({padding + (padding + ItemWidth) * col, -(padding + ItemHeight) * row - padding});
        const bool isSkin = items[i]->ItemType == QVConstants::ItemType::bar_skin;
        cell.SetData(items[i]->Id, reward_art::ItemSprite(*items[i]), isSkin, items[i]->Rarity);
        made.push_back(&cell);
    }
    pageNode.SetHeight(padding + (padding + ItemHeight) * (static_cast<int>(items.size()) / Columns + 1));
}

void ArenaUnlockedItems::PageChanged(int value) {
    page = value;
    PageAnim();
}

void ArenaUnlockedItems::PageAnim() {
    pageTween.Cancel();
    // Brings the chosen page's centre to the view's centre: at 960 wide the strip goes to 480 for
    // page 0 and -480 for page 1. The running slide is cancelled first so that two do not pull at
    // the strip.
    pageTween = Animate(PagesContainer, *this).LocalX(pageSize.x / 2 - page * pageSize.x, 0.5s).Ease(OutQuint);
}

}  // namespace qv
