/*
 * Fills a three-column grid with the boosters, in sections for available, not owned and locked.
 * One GridSpot runs through UpdateUI as a cursor: it counts the cells and the titles and gaps
 * above them, and both the placing and the final height are taken from it. Init has to load the
 * boosters owned before ahead of UpdateUI, which Start puts off until the popup has opened.
 */
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"

#include <algorithm>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Texts.h"
#include "menu/widgets/SectionHeader.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"
#include "popups/BoosterSelectPopup/DetailedBoosterItem.h"
#include "popups/Showcase/PopupOpening.h"

namespace qv {
namespace {

using kit::LocalizedUpper;
using QVConstants::NotifType;

// Rounds up to the start of a row and leaves a row start as it is: 0 stays 0, 4 gives 6 and 6
// stays 6.
int RowStart(int indx) {
    return (indx + 2) / 3 * 3;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::ranges::find(ids, id) != ids.end();
}

}  // namespace

void BoosterSelectPopup::Start() {
    if (Header) Header->SetText(LocalizedUpper("booster_select"));
    WhenOpened(*this, [this] {
        UpdateUI();
        HideLoadingLayout();
    });
    Setup();
}

// UpdateUI takes an owned booster that is missing from this list as new and saves the longer list,
// so the list must be loaded first.
void BoosterSelectPopup::Init() {
    if (UserDataManager* store = UserDataManager::Instance())
        boostersThatOwnedBefore = store->BoostersThatOwnedBefore();
}

// Adds cards and titles without removing earlier ones, so it is meant for a single fill of an
// empty grid. It does nothing without a profile or a catalogue.
void BoosterSelectPopup::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    const QVAllItemsData* items = store ? store->Items() : nullptr;
    if (!p || !items) return;
    std::vector<const QVItemData*> sorted;
    for (const QVItemData& item : items->Items)
        if (item.ItemType == QVConstants::ItemType::booster) sorted.push_back(&item);
    std::ranges::stable_sort(sorted, {}, &QVItemData::Rarity);

    GridSpot spot;
    bool owned = false;
    std::vector<const QVItemData*> notOwned, locked;
    for (const QVItemData* booster : sorted) {
        bool placed = false;
        for (const InventoryItem& entry : p->Inventory) {
            // An entry whose count has dropped to zero does not make the booster owned; it falls
            // through to the lists below.
            if (entry.ItemId != booster->Id || entry.Count <= 0) continue;
            // The title is made with the first owned booster, so a player who has none gets no
            // empty section.
            if (!owned) {
                spot.indx = RowStart(spot.indx);
                AddSectionHeader("available_boosters", spot, false);
                // Raised after the title is placed, so that the title keeps its own spot and the
                // cells after it make room for it.
                ++spot.shCount;
                owned = true;
            }
            // Noted and saved at once, so the badge shows on one opening only.
            const bool isNew = !Contains(boostersThatOwnedBefore, booster->Id);
            if (isNew) {
                boostersThatOwnedBefore.push_back(booster->Id);
                store->SetBoostersThatOwnedBefore(boostersThatOwnedBefore);
            }
            AddBoosterItem(*booster, entry.Count, spot, false, isNew);
            ++spot.indx;
            placed = true;
        }
        if (placed) continue;
        (Contains(p->UnLockedItemIds, booster->Id) ? notOwned : locked).push_back(booster);
    }
    NotificationCenter::Post(this, NotifType::NewBoosterRefreshed);

    if (!notOwned.empty()) {
        // With 4 available boosters the cursor stands at 4 and moves on to 6, the next free row.
        spot.indx = RowStart(spot.indx);
        spot.sCount = owned ? 1 : 0;
        AddSectionHeader("not_owned_boosters", spot, true);
        // Counted apart from the other titles, because a title with a button takes
        // SectionButtonSpace instead of SectionHeaderSpace.
        spot.shbCount = 1;
        for (const QVItemData* booster : notOwned) {
            AddBoosterItem(*booster, 0, spot, false, false);
            ++spot.indx;
        }
    }
    spot.sCount = (owned ? 1 : 0) + 1;
    if (!locked.empty()) {
        spot.indx = RowStart(spot.indx);
        AddSectionHeader("locked_boosters", spot, false);
        ++spot.shCount;
        for (const QVItemData* booster : locked) {
            AddBoosterItem(*booster, 0, spot, true, false);
            ++spot.indx;
        }
    }
    // With 4 available, 2 not owned and 2 locked the cursor ends at 11: three row pitches and the
    // last row's height, two plain titles, one with a button and three section gaps.
    const float formula = Grid.ItemHeight + (spot.indx / 3) * Grid.RowPitch + spot.shCount * Grid.SectionHeaderSpace +
                          spot.shbCount * Grid.SectionButtonSpace + (spot.sCount + 1) * Grid.SectionSpace;
    ScrollContent->SetHeight(GridHeight(*ScrollContent, formula, Grid.SectionSpace));
}

void BoosterSelectPopup::AddSectionHeader(const char* key, const GridSpot& spot, bool withButton) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    SectionHeader& header = BuildSectionHeader(*ScrollContent, texts ? texts->GetLocalizedValue("go_shop") : "");
    PlaceInGrid(header.GetNode(), Grid.Place(spot, true));
    // A null function stands for a title without a shop button.
    header.Init(LocalizedUpper(key), withButton ? std::function<void()>([this] { GoToShop(); }) : nullptr);
    headers.push_back(&header);
}

// Makes a card at the cursor's cell and keeps it in the list that ScrollToItem searches; moving
// the cursor on is left to the caller.
void BoosterSelectPopup::AddBoosterItem(const QVItemData& data, int count, const GridSpot& spot, bool locked,
                                        bool isNew) {
    DetailedBoosterItem& card = BuildDetailedBoosterItem(*ScrollContent);
    PlaceInGrid(card.GetNode(), Grid.Place(spot, false));
    card.Init(data, count, locked, isNew);
    boosters.push_back(&card);
}

void BoosterSelectPopup::GoToShop() {
    if (closedCalled) return;
    // The shop is asked for in Hide's callback, which captures nothing and posts with a null
    // sender, so it does not touch the popup.
    Hide(true, [] {
        NotificationCenter::Post(nullptr, NotifType::NavigateToMenu,
                                 std::vector<int>{static_cast<int>(QVConstants::NavigationType::shop_booster_section)});
    });
}

void BoosterSelectPopup::CloseClicked() {
    Hide(true);
}

void BoosterSelectPopup::ScrollToItem(int itemId, std::function<void(DetailedBoosterItem&)> onComplete) {
    // Does nothing for an id that has no card, and onComplete is not called then.
    const auto card = std::ranges::find_if(boosters, [itemId](DetailedBoosterItem* b) { return b->ItemId == itemId; });
    if (card == boosters.end() || !ScrollContent) return;
    DetailedBoosterItem* found = *card;
    ScrollGridTo(*ScrollContent, found->GetNode(), *this, [found, onComplete = std::move(onComplete)] {
        if (onComplete) onComplete(*found);
    });
}

}  // namespace qv
