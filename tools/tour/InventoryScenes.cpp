#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "model/BoxPosibilities.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

using QVConstants::Rarity;
using QVConstants::RewardType;

/// A player part way up: three slots open, two packed, the gem slot priced.
UserDataManager& InventoryStore() {
    UserDataManager& store = SampleStore();
    QVProfile& p = *store.Profile();
    p.BestTrophy = 1352;
    p.TotalMatch = 214;
    p.TotalWon = 139;
    p.BoosterSlotCount = 3;
    p.SelectedBoosters = {3, 12, -1};
    p.SelectedBar = 36;
    p.Inventory.push_back({36, 1});
    p.Inventory.push_back({5, 12});
    p.SkillPoints = 18;
    store.Params->SlotGemAmount = 90;
    store.Params->NewSlotTrophy = 800;
    // Nothing new has come in since the last visit.
    store.SetLastBoosterSlotCount(3);
    store.SetBoostersThatOwnedBefore({3, 12, 9});
    return store;
}

RewardPosibility Possible(RewardType type, int low, int high, int chance, Rarity rarity = Rarity::none,
                          std::vector<int32_t> items = {}) {
    RewardPosibility r;
    r.Type = type;
    r.Val = {low, high};
    r.Pos = chance;
    r.Rarity = rarity;
    r.ItemId = std::move(items);
    return r;
}

}  // namespace

void BuildInventoryScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    InventoryStore();
    Backdrop(s);
    Node& page = s.AddChild("InventoryPage");
    page.Stretch();
    auto& inventory = BuildInventoryPage(page);
    // Selected once drawn, so the counters stand and the upgrade button pulses.
    After(inventory, 0.1s, [&inventory] { inventory.PageSelected(); });
}

void BuildInventoryPickerScene(Node& s) {
    BuildInventoryScene(s);
    auto& page = *s.GetInChildren<InventoryPageController>();
    // The page draws itself on its first frame; the slot is tapped after it.
    After(page, 0.2s, [&page] { page.BoosterClicked(2); });
}

void BuildShopPackDetailScene(Node& s) {
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore().Profile()->LastUnlockedArenaId = 5;
    MenuBehind(s);
    Node* node = GetLayouts().Build(ShopPackDetailPopup::AssetKey, s);
    auto* popup = node ? node->Get<ShopPackDetailPopup>() : nullptr;
    if (!popup) return;
    BoxPosibility box;
    box.Id = 4;
    box.Title = "shop_pack_contents";
    box.Rewards = {Possible(RewardType::coin, 1000, 2000, 100),
                   Possible(RewardType::coin, 500, 500, 30),
                   Possible(RewardType::sp, 4, 8, 100),
                   Possible(RewardType::item, 1, 1, 100, Rarity::legendary, {36}),
                   Possible(RewardType::item, 2, 4, 100, Rarity::common),
                   Possible(RewardType::item, 1, 2, 35, Rarity::rare),
                   Possible(RewardType::item, 1, 1, 10, Rarity::epic)};
    popup->Init(box);
    popup->Show();
}

}  // namespace qv::tour
