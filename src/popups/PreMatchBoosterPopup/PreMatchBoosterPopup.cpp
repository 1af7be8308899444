#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVConstants.h"
#include "kit/Kit.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::ItemType;
constexpr float SlotGap = 30;

QVProfile* Profile() {
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

int CountOf(const QVProfile& profile, int itemId) {
    for (const InventoryItem& entry : profile.Inventory)
        if (entry.ItemId == itemId) return entry.Count;
    return 0;
}

bool Owned(const QVProfile& profile, int itemId) {
    return std::ranges::any_of(profile.Inventory,
                               [itemId](const InventoryItem& e) { return e.ItemId == itemId && e.Count > 0; });
}

/// The catalogue's boosters, in rarity order and catalogue order within one rarity.
std::vector<const QVItemData*> Boosters(bool rarestFirst) {
    std::vector<const QVItemData*> boosters;
    UserDataManager* store = UserDataManager::Instance();
    if (const QVAllItemsData* items = store ? store->Items() : nullptr)
        for (const QVItemData& item : items->Items)
            if (item.ItemType == ItemType::booster) boosters.push_back(&item);
    std::ranges::stable_sort(boosters, [rarestFirst](const QVItemData* a, const QVItemData* b) {
        return rarestFirst ? a->Rarity > b->Rarity : a->Rarity < b->Rarity;
    });
    return boosters;
}

}  // namespace

void PrematchSlot::Init(int slotIndex, int id, int count, const std::string& sprite) {
    index = slotIndex;
    boosterId = id;
    Icon->SetSprite(id == -1 ? std::string("ui/slot_empty") : sprite);
    CountTag->SetActive(id != -1);
    Count->SetText(count > 9 ? "9+" : std::to_string(count));
}

void PrematchSlot::SetSelected(bool on) {
    Selected->SetActive(on);
}

void PrematchSlot::PlaySelection(Callback then) {
    SetSelected(true);
    Node& node = GetNode();
    node.SetScale(1);
    Animate(node, *this).Scale(1.12f, 0.1s).Ease(OutQuad).Then(WhileAlive(*this, [this, then = std::move(then)] {
        Animate(GetNode(), *this).Scale(1, 0.1s).Ease(OutQuad).Then(then);
    }));
}

void PrematchBoosterItem::OnPointerDown(const PointerEvent&) {
    if (Owner) Owner->OnBoosterItemPointerDown(*this);
}
void PrematchBoosterItem::OnClick(const PointerEvent&) {
    if (Owner) Owner->OnBoosterItemClicked(*this);
}
void PrematchBoosterItem::OnBeginDrag(const PointerEvent& event) {
    if (Owner) Owner->OnBoosterItemDragBegin(event, *this);
}
void PrematchBoosterItem::OnDrag(const PointerEvent& event) {
    if (Owner) Owner->OnBoosterItemDrag(event, *this);
}
void PrematchBoosterItem::OnEndDrag(const PointerEvent& event) {
    if (Owner) Owner->OnBoosterItemDragEnd(event, *this);
}

void QVPrematchBoosterPopup::Init(std::vector<std::string> sprites, Callback onBattle) {
    boosterSprites = std::move(sprites);
    battleClicked = std::move(onBattle);
    if (QVProfile* profile = Profile()) profile->CanShowBoosterSelect = false;
    if (!Send)
        Send = [](int slot, int itemId) {
            if (WSAPI* api = WSAPI::Instance()) api->SelectBooster(slot, itemId);
        };
}

void QVPrematchBoosterPopup::Start() {
    Panel->SetScale(0);
    Animate(Panel, *this).Scale(1, 0.3s).Ease(OutQuart);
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
    closing = true;
    Animate(Panel, *this).Scale(0, 0.2s).Ease(OutQuart).Then([this] {
        Node& node = GetNode();
        if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
    });
}

void QVPrematchBoosterPopup::UpdateUI() {
    CreateBoosterSlots();
    CreateAvailableBoosters();
}

void QVPrematchBoosterPopup::CreateBoosterSlots() {
    const QVProfile* profile = Profile();
    const int count = profile ? profile->BoosterSlotCount : 0;
    const auto& slotRef = SlotsContent->Children();
    const int shown = std::min(count, static_cast<int>(slotRef.size()));
    for (int s = 0; s < shown; ++s) {
        Ref<PrematchSlot> slot(slotRef[s]->Get<PrematchSlot>());
        Node& node = *slotRef[s];
        node.SetActive(true);
        node.SetX((s - (shown - 1) / 2.0f) * (node.Size().x + SlotGap));
        BoosterSlots.push_back(slot);
    }
    RedrawSlots();
}

void QVPrematchBoosterPopup::UpdateBoosterSlots(const Notification&) {
    RedrawSlots();
}

void QVPrematchBoosterPopup::RedrawSlots() {
    const QVProfile* profile = Profile();
    if (!profile) return;
    for (size_t s = 0; s < BoosterSlots.size(); ++s) {
        const int id = s < profile->SelectedBoosters.size() ? profile->SelectedBoosters[s] : -1;
        const bool known = id >= 1 && static_cast<size_t>(id) <= boosterSprites.size();
        if (id != -1 && !known) Log::Warning("No sprite for booster {}", id);
        BoosterSlots[s]->Init(static_cast<int>(s), id, id == -1 ? 0 : CountOf(*profile, id),
                              known ? boosterSprites[id - 1] : std::string("ui/slot_empty"));
    }
}

void QVPrematchBoosterPopup::CreateAvailableBoosters() {
    const QVProfile* profile = Profile();
    if (!profile) return;
    int index = 0;
    for (const QVItemData* item : Boosters(false)) {
        for (const InventoryItem& entry : profile->Inventory) {
            if (entry.ItemId != item->Id || entry.Count <= 0) continue;
            const bool known = item->Id >= 1 && static_cast<size_t>(item->Id) <= boosterSprites.size();
            auto view = kit::Icon(BoosterSelectionItemsContent, known ? boosterSprites[item->Id - 1] : "ui/slot_empty",
                                  {170, 170})
                            .Name("Booster" + std::to_string(item->Id));
            Node& node = view;
            node.SetAnchors({0, 0.5f}).SetPivot({0, 0.5f});
            const float w = node.Size().x;
            node.SetPosition({index * w + index * BOOSTER_ITEMS_PADDING + 5, 0});
            BoosterSelectionItemsContent->SetWidth(node.Position().x + w);
            kit::Tag(view, entry.Count > 9 ? "9+" : std::to_string(entry.Count), kit::Violet).At({55, -60});
            auto& item = node.Add<PrematchBoosterItem>();
            item.Owner = this;
            item.ItemId = entry.ItemId;
            BoosterSelectionItems.emplace_back(&item);
            ++index;
        }
    }
}

void QVPrematchBoosterPopup::SlotSelected(int slot) {
    if (closing) return;
    selectedBoosterSlot = slot;
    for (const Ref<PrematchSlot>& view : BoosterSlots) {
        if (view->Index() == slot)
            view->PlaySelection([this] { ShakeBoosters(); });
        else
            view->SetSelected(false);
    }
}

void QVPrematchBoosterPopup::ShakeBoosters() {
    for (const Ref<PrematchBoosterItem>& item : BoosterSelectionItems) {
        Node& node = item->GetNode();
        CancelTweens(node);
        node.SetRotation(0);
        Animate(node, *this).RotateBy(8, 0.2s).Ease(Shake).Loops(2).Delay(0.1s);
    }
}

void QVPrematchBoosterPopup::Unselect() {
    for (const Ref<PrematchSlot>& view : BoosterSlots) view->SetSelected(false);
    selectedBoosterSlot = -1;
}

void QVPrematchBoosterPopup::Choose(int slot, int itemId) {
    if (Send) Send(slot, itemId);
}

void QVPrematchBoosterPopup::OnBoosterItemClicked(PrematchBoosterItem& item) {
    if (!closing && selectedBoosterSlot != -1 && !isDragBegan) {
        Choose(selectedBoosterSlot, item.ItemId);
        Unselect();
    }
    isDragBegan = false;
}

void QVPrematchBoosterPopup::OnBoosterItemPointerDown(PrematchBoosterItem&) {
    boosterItemClickTime = QVConstants::GetEpochTimeSec();
}

void QVPrematchBoosterPopup::OnBoosterItemDragBegin(const PointerEvent& event, PrematchBoosterItem&) {
    // A drag that starts at once scrolls the strip; one that starts after a hold is still a tap.
    if (QVConstants::GetEpochTimeSec() - boosterItemClickTime >= DRAG_ITEM_THRESHOLD_TIME) return;
    BoostersScrollView->OnBeginDrag(event);
    isDragBegan = true;
}

void QVPrematchBoosterPopup::OnBoosterItemDrag(const PointerEvent& event, PrematchBoosterItem&) {
    BoostersScrollView->OnDrag(event);
}

void QVPrematchBoosterPopup::OnBoosterItemDragEnd(const PointerEvent& event, PrematchBoosterItem&) {
    BoostersScrollView->OnEndDrag(event);
}

void QVPrematchBoosterPopup::AutoFillClicked() {
    const QVProfile* profile = Profile();
    if (closing || !profile) return;
    std::vector<int> ids;
    for (const QVItemData* item : Boosters(true))
        if (Owned(*profile, item->Id)) ids.push_back(item->Id);
    std::erase_if(ids, [this](int id) {
        return std::ranges::any_of(BoosterSlots, [id](const Ref<PrematchSlot>& s) { return s->BoosterId() == id; });
    });
    for (const Ref<PrematchSlot>& slot : BoosterSlots) {
        if (slot->BoosterId() != -1 || ids.empty()) continue;
        Choose(slot->Index(), ids.front());
        ids.erase(ids.begin());
    }
}

}  // namespace qv
