/*
 * Lets the player fill booster slots before a match. `Start` lays out the slots and the strip of
 * boosters; a tap on a slot stores it in `selectedBoosterSlot`, and a tap on a booster sends the
 * pair through `Send`. The slots are redrawn from the profile when `SelectedBoosterChanged`
 * arrives, not at the tap. Once `closing` is set, taps and auto fill do nothing.
 */
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/PointerRouter.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVConstants.h"
#include "menu/widgets/BoosterSelectionItem.h"
#include "menu/widgets/BoosterStrip.h"
#include "menu/widgets/QVBoosterSlot.h"
#include "menu/widgets/RewardArt.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

constexpr float SlotGap = 30;

QVProfile* Profile() {
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

// The first entry for the item decides; an item not in the inventory counts as 0.
int CountOf(const QVProfile& profile, int itemId) {
    for (const InventoryItem& entry : profile.Inventory)
        if (entry.ItemId == itemId) return entry.Count;
    return 0;
}

// An entry whose count is 0 does not make the item owned.
bool Owned(const QVProfile& profile, int itemId) {
    return std::ranges::any_of(profile.Inventory,
                               [itemId](const InventoryItem& e) { return e.ItemId == itemId && e.Count > 0; });
}

}  // namespace

void QVPrematchBoosterPopup::Init(Callback onBattle) {
    battleClicked = std::move(onBattle);
    if (QVProfile* profile = Profile()) profile->CanShowBoosterSelect = false;
}

void QVPrematchBoosterPopup::Awake() {
    // The menu opens the picker without `Init`; its choices still go to the server.
    Send = [](int slot, int itemId) {
        if (WSAPI* api = WSAPI::Instance()) api->SelectBooster(slot, itemId);
    };
}

void QVPrematchBoosterPopup::Start() {
    Panel->SetScale(0);
    Animate(Panel, *this).Scale(1, 0.3s).Ease(OutQuart);
    if (Strip) Strip->Chosen = WhileAlive(*this, [this](BoosterSelectionItem& item) { OnBoosterItemClicked(item); });
    // The slots must exist before the subscription below can usefully redraw them.
    UpdateUI();
    subscribeNotification(QVConstants::NotifType::SelectedBoosterChanged, &QVPrematchBoosterPopup::UpdateBoosterSlots);
}

void QVPrematchBoosterPopup::Update(float) {
    // A press anywhere outside the panel closes it; the press still reaches what lies there.
    Engine* engine = Engine::Current();
    if (!engine || closing) return;
    const PointerRouter& pointer = engine->GetPointer();
    if (pointer.PressedThisFrame() && !Panel->ScreenRect().Contains(pointer.PressPosition())) Hide();
}

void QVPrematchBoosterPopup::Hide() {
    if (closing) return;
    // Set before the animation starts, so that a second press during the 0.2 s does not begin
    // another close. When the panel has shrunk, the node is first offered back to the layouts; if
    // `Release` returns false it is destroyed here, unless that is already under way.
    closing = true;
    Animate(Panel, *this).Scale(0, 0.2s).Ease(OutQuart).Then([this] {
        Node& node = GetNode();
        if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
    });
}

void QVPrematchBoosterPopup::UpdateUI() {
    CreateBoosterSlots();
    if (const QVProfile* profile = Profile(); profile && Strip) Strip->CreateAvailableBoosters(*profile, false);
}

void QVPrematchBoosterPopup::CreateBoosterSlots() {
    const QVProfile* profile = Profile();
    const int count = profile ? profile->BoosterSlotCount : 0;
    const auto& slotRef = SlotsContent->Children();
    // The slots are ready-made children of `SlotsContent`, so no more can be shown than the layout
    // holds, whatever the profile's count. Without a profile none are switched on.
    const int shown = std::min(count, static_cast<int>(slotRef.size()));
    for (int s = 0; s < shown; ++s) {
        Node& node = *slotRef[s];
        node.SetActive(true);
        // Centres the row on x 0. With three slots 200 wide the step is 230, giving -230, 0 and
        // 230; with two it gives -115 and 115.
        node.SetX((s - (shown - 1) / 2.0f) * (node.Size().x + SlotGap));
        // Entries are appended and never cleared, so this relies on running once, from `Start` by
        // way of `UpdateUI`.
        BoosterSlots.emplace_back(node.Get<QVBoosterSlot>());
    }
    RedrawSlots();
}

void QVPrematchBoosterPopup::UpdateBoosterSlots(const Notification&) {
    RedrawSlots();
}

void QVPrematchBoosterPopup::RedrawSlots() {
    const QVProfile* profile = Profile();
    if (!profile) return;
    UserDataManager* store = UserDataManager::Instance();
    for (std::size_t s = 0; s < BoosterSlots.size(); ++s) {
        // -1 stands for an empty slot. A selection list shorter than the slots reads as empty for
        // the rest, and an empty slot gets no icon and a count of 0.
        const int id = s < profile->SelectedBoosters.size() ? profile->SelectedBoosters[s] : -1;
        const std::string icon =
            id == -1 ? std::string() : reward_art::ItemSprite(id, store ? store->Items() : nullptr);
        BoosterSlots[s]->Init(static_cast<int>(s), false, id, id == -1 ? 0 : CountOf(*profile, id),
                              WhileAlive(*this, [this](int slot) { SlotSelected(slot); }), icon, true, false);
    }
}

void QVPrematchBoosterPopup::SlotSelected(int slot) {
    if (closing) return;
    selectedBoosterSlot = slot;
    // Goes through all slots so that the one chosen before loses its mark; at most one is selected
    // at a time.
    for (const Ref<QVBoosterSlot>& view : BoosterSlots) {
        if (view->GetSlotId() == slot)
            view->SetSelected(WhileAlive(*this, [this] {
                if (Strip) Strip->ShakeBoosters();
            }));
        else
            view->SetUnselected();
    }
}

void QVPrematchBoosterPopup::Unselect() {
    for (const Ref<QVBoosterSlot>& view : BoosterSlots) view->SetUnselected();
    selectedBoosterSlot = -1;
}

void QVPrematchBoosterPopup::OnBoosterItemClicked(BoosterSelectionItem& item) {
    // A booster tapped before any slot is chosen has nowhere to go and is ignored.
    if (closing || selectedBoosterSlot == -1) return;
    if (Send) Send(selectedBoosterSlot, item.GetBoosterId());
    Unselect();
}

// Gathers the owned boosters in the order `BoostersByRarity` gives, drops those already in a slot,
// and deals the rest to the empty slots from left to right. With 7, 3, 9 owned and 3 in slot 0 of
// three, slot 1 gets 7 and slot 2 gets 9.
void QVPrematchBoosterPopup::AutoFillClicked() {
    const QVProfile* profile = Profile();
    UserDataManager* store = UserDataManager::Instance();
    if (closing || !profile || !store) return;
    std::vector<int> ids;
    for (const QVItemData* item : BoostersByRarity(store->Items(), true))
        if (Owned(*profile, item->Id)) ids.push_back(item->Id);
    // Compares with what the slots show, which is the profile's selection as of the last redraw.
    std::erase_if(ids, [this](int id) {
        return std::ranges::any_of(BoosterSlots, [id](const Ref<QVBoosterSlot>& s) { return s->GetBoosterId() == id; });
    });
    for (const Ref<QVBoosterSlot>& slot : BoosterSlots) {
        if (!slot->IsEmpty() || ids.empty()) continue;
        if (Send) Send(slot->GetSlotId(), ids.front());
        // Each id is used up once dealt, so no booster is sent to two slots in one go. When the
        // ids run out, the remaining slots stay empty.
        ids.erase(ids.begin());
    }
}

}  // namespace qv
