/*
 * Fills a three-column grid with the bar skins, in sections for owned, for sale and locked, and
 * keeps it current after a purchase. Cards and titles are kept in maps by id and key, so a later
 * UpdateUI reuses them and glides them to new cells. Init must supply the commands and the skins
 * owned before, ahead of the first UpdateUI, which runs once the popup has opened. Selecting,
 * closing and going to the shop all end in Hide.
 */
#include "popups/BarSelectPopup/BarSelectPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"
#include "popups/BarSelectPopup/DetailedBarItem.h"
#include "popups/Showcase/PopupOpening.h"

namespace qv {
namespace {

using kit::LocalizedUpper;
using QVConstants::NotifType;

/// The first cell of the row after cell `v`; -1 gives 3, so an empty owned section keeps its row.
int RowStart(int v) {
    // Integer division cuts towards zero, so -1 / 3 is 0. Cells 3, 4 and 5 all give 6.
    return v / 3 * 3 + 3;
}

}  // namespace

void BarSelectPopup::Start() {
    if (Header) Header->SetText(LocalizedUpper("bar_select"));
    subscribeNotification(NotifType::SkinBought, &BarSelectPopup::SkinBought);
    // isFirst falls only after the first fill, so the first cards and titles appear in place and
    // later moves are animated.
    WhenOpened(*this, [this] {
        UpdateUI();
        isFirst = false;
        HideLoadingLayout();
    });
    Setup();
}

// Stores the commands even without a data store. The gem count is remembered as shown, because
// SkinBought counts on from it.
void BarSelectPopup::Init(SkinCommands value) {
    commands = std::move(value);
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    skinsThatOwnedBefore = store->SkinsThatOwnedBefore();
    if (const QVProfile* p = store->Profile()) shownGem = p->Gem;
    GemText->SetText(QVConstants::FormatGameCurrency(shownGem));
}

// Lays out the whole grid from the profile and the catalogue, and leaves it untouched when either
// is missing. Calling it again is how a bought skin changes section.
void BarSelectPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    if (!p || !items) return;
    AddSectionHeader("owned_bars", {});
    std::vector<const QVItemData*> skins;
    for (const QVItemData& item : items->Items)
        if (item.ItemType == QVConstants::ItemType::bar_skin) skins.push_back(&item);
    // A stable sort keeps the catalogue's order among skins of equal rarity.
    std::ranges::stable_sort(skins, {}, &QVItemData::Rarity);

    int k = 0;
    std::vector<const QVItemData*> forSale, locked;
    for (const QVItemData* skin : skins) {
        bool any = false;
        for (const InventoryItem& entry : p->Inventory) {
            if (entry.ItemId != skin->Id) continue;
            any = true;
            // A skin counts as new once: it is added to the list and saved right here, so the next
            // UpdateUI passes false and its badge goes out.
            const bool isNew = std::ranges::find(skinsThatOwnedBefore, skin->Id) == skinsThatOwnedBefore.end();
            if (isNew) {
                skinsThatOwnedBefore.push_back(skin->Id);
                store->SetSkinsThatOwnedBefore(skinsThatOwnedBefore);
            }
            AddBarItem({k, 1, 0, 0, 0}, *skin, true, skin->Id == p->SelectedBar, false, isNew);
            ++k;
        }
        // What is not in the inventory is for sale if the profile lists it as unlocked, and locked
        // otherwise.
        if (!any)
            (std::ranges::find(p->UnLockedItemIds, skin->Id) != p->UnLockedItemIds.end() ? forSale : locked)
                .push_back(skin);
    }
    NotificationCenter::Post(this, NotifType::NewSkinRefreshed);

    const int owned = k;
    const int n = static_cast<int>(forSale.size());
    const int l = static_cast<int>(locked.size());
    const int h = n > 0 ? 1 : 0;
    // Without a section for sale this stays the last owned cell, and the locked section then
    // starts on the row after it.
    int s1 = owned - 1;
    if (n > 0) {
        // With 4 owned skins the last is cell 3, so the section for sale begins at cell 6 and
        // leaves the rest of the row empty.
        s1 = RowStart(owned - 1);
        AddSectionHeader("not_owned_bars", {s1, 1, 0, 1, 0});
        for (int i = 0; i < n; ++i) AddBarItem({s1 + i, 2, 0, 1, i}, *forSale[i], false, false, false, false);
    } else if (auto title = sectionHeaders.find("not_owned_bars"); title != sectionHeaders.end()) {
        title->second->Destroy();
        sectionHeaders.erase(title);
    }
    // The last cell in use so far: 4 owned and 2 for sale give 6 + 2 - 1 = 7, so locked skins
    // start at cell 9.
    const int last = s1 + n - h;
    // The last index within the section for sale. Its rows are counted apart because each adds
    // BuyRowExtra to the height.
    const int nr = n - h;
    int e = last, v = nr, headers = 1 + h;
    if (l > 0) {
        const int s2 = RowStart(last);
        const int r = RowStart(nr);
        AddSectionHeader("locked_bars", {s2, 1 + h, 0, 1 + h, r});
        for (int j = 0; j < l; ++j) AddBarItem({s2 + j, 2 + h, 0, 1 + h, r}, *locked[j], false, false, true, false);
        e = s2 + l, v = r, headers = 2 + h;
    }
    // With 4 owned, 2 for sale and 5 locked, e is 14 and v is 3: four row pitches, one extra for a
    // buy row, three titles and three section gaps, plus the last row's own height.
    const float formula = (e / 3) * Grid.RowPitch + (v / 3) * Grid.BuyRowExtra + Grid.ItemHeight + 40 +
                          headers * Grid.SectionHeaderSpace + (2 + h) * Grid.SectionSpace;
    ScrollContent->SetHeight(GridHeight(*ScrollContent, formula, Grid.SectionSpace + Grid.BuyRowExtra));
}

// Places a node at once during the first fill, and afterwards slides it there in half a second.
void BarSelectPopup::Put(Node& node, const GridSpot& spot, bool title) {
    const Vec2 corner = Grid.Place(spot, title);
    if (isFirst) return PlaceInGrid(node, corner);
    Animate(node, *this).LocalMove(corner, 0.5s).Ease(InOutQuint);
}

void BarSelectPopup::AddSectionHeader(const char* key, const GridSpot& spot) {
    Node* title = nullptr;
    if (auto found = sectionHeaders.find(key); found != sectionHeaders.end()) {
        title = found->second;
    } else {
        kit::Piece label =
            kit::Label(*ScrollContent, LocalizedUpper(key), kit::TextRole::Heading, kit::palette::RimLight)
                .Name(key)
                .Size({960, 70})
                .Align(HAlign::Left);
        title = &label.GetNode();
        // A title made later has no earlier place to slide from, so it is set straight into its
        // cell.
        PlaceInGrid(*title, Grid.Place(spot, true));
        sectionHeaders[key] = title;
        return;
    }
    Put(*title, spot, true);
}

// Finds or makes the card of this skin and sets it up afresh, so its state follows the profile
// even when the card is reused.
void BarSelectPopup::AddBarItem(const GridSpot& spot, const QVItemData& data, bool owned, bool active, bool locked,
                                bool isNew) {
    DetailedBarItem* card = nullptr;
    bool made = false;
    if (auto found = barItems.find(data.Id); found != barItems.end()) {
        card = found->second;
    } else {
        card = &BuildDetailedBarItem(*ScrollContent);
        // Named by skin, so a finger can find the one it wants.
        card->GetNode().SetName("Skin" + std::to_string(data.Id));
        barItems[data.Id] = card;
        made = true;
    }
    card->Init(
        data, owned, active, [this](int id) { BarSelected(id); }, locked, isNew, commands.BuySkin);
    // A new card skips the slide even after the first fill, for it would start from wherever it
    // was created.
    if (made)
        PlaceInGrid(card->GetNode(), Grid.Place(spot, false));
    else
        Put(card->GetNode(), spot, false);
}

Node* BarSelectPopup::SectionTitle(const std::string& key) const {
    auto found = sectionHeaders.find(key);
    return found == sectionHeaders.end() ? nullptr : found->second;
}

void BarSelectPopup::SkinBought(const Notification&) {
    UpdateUI();
    const QVProfile* p = UserDataManager::Instance()->Profile();
    if (!p) return;
    // Taken before the update so the text runs from the old figure to the new one, say from 500 to
    // 380.
    const int from = shownGem;
    shownGem = p->Gem;
    ExtensionMethods::AnimateTextValue(*GemText, from, shownGem, true, Color::White);
}

void BarSelectPopup::BarSelected(int id) {
    // Once closing has begun, further taps are ignored, so a second card cannot be selected on the
    // way out.
    if (closedCalled) return;
    if (commands.SelectBar) commands.SelectBar(id);
    Hide(true);
}

void BarSelectPopup::GemClicked() {
    if (closedCalled) return;
    Hide(true);
    NotificationCenter::Post(this, NotifType::NavigateToMenu,
                             std::vector<int>{static_cast<int>(QVConstants::NavigationType::shop_gem_section)});
}

void BarSelectPopup::CloseClicked() {
    Hide(true);
}

void BarSelectPopup::ScrollToItem(int itemId, std::function<void(DetailedBarItem&)> onComplete) {
    const auto card = barItems.find(itemId);
    if (card == barItems.end() || !ScrollContent) return;
    DetailedBarItem* found = card->second;
    // The callback gets the card only when the scroll is done, so the caller can rely on where it
    // stands.
    ScrollGridTo(*ScrollContent, found->GetNode(), *this, [found, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*found);
    });
}

}  // namespace qv
