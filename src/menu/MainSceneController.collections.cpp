/*
 * Opens the collection popups and passes the new-item marks on to the inventory page. The pickers,
 * the skill upgrade and the item and arena details go through Popup, with a callback that fills
 * the popup found on the new node; the shop pack goes straight to InstantiateAddressable.
 * SubscribeCollections ties three handlers to notifications, and each of them ignores a payload of
 * another type than it expects.
 */
#include "menu/MainSceneController.h"

#include "engine/scene/Node.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVPopupBase.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "model/BoxPosibility.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/ShopPackDetailPopup/ShopPackDetailPopup.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"

namespace qv {

void MainSceneController::SubscribeCollections() {
    using Self = MainSceneController;
    subscribeNotification(QVConstants::NotifType::ShowShopPackDetailsPopup, &Self::ShowShopPackInfo);
    subscribeNotification(QVConstants::NotifType::NewBoosterAvailable, &Self::OnNewBoosterAvailable);
    subscribeNotification(QVConstants::NotifType::NewSkinAvailable, &Self::OnNewSkinAvailable);
}

void MainSceneController::ShowBoosterSelectPopup() {
    Popup(BoosterSelectPopup::AssetKey, nullptr, [](Node& node) {
        if (auto* popup = node.Get<BoosterSelectPopup>()) popup->Init();
    });
}

void MainSceneController::ShowBarSelectPopup() {
    Popup(BarSelectPopup::AssetKey, nullptr, [](Node& node) {
        if (auto* popup = node.Get<BarSelectPopup>()) popup->Init();
    });
}

void MainSceneController::ShowSkillUpgradePopup() {
    Popup(SkillUpgradePopup::AssetKey, nullptr, [](Node& node) {
        if (auto* popup = node.Get<SkillUpgradePopup>()) popup->Init();
    });
}

void MainSceneController::ShowItemDetailsPopup(int itemId) {
    // The id is captured by value, so filling the popup does not depend on this call still being
    // on the stack.
    Popup(ItemDetailsPopup::AssetKey, nullptr, [itemId](Node& node) {
        if (auto* popup = node.Get<ItemDetailsPopup>()) popup->SetData(itemId);
    });
}

void MainSceneController::ShowArenaDetailsPopup(int arenaId) {
    Popup(ArenaDetailsPopup::AssetKey, nullptr, [arenaId](Node& node) {
        if (auto* popup = node.Get<ArenaDetailsPopup>()) popup->SetData(arenaId);
    });
}

void MainSceneController::ShowShopPackInfo(const Notification& notification) {
    // The pointer form of any_cast gives null instead of throwing when the payload is empty or of
    // another type. The box is then copied into the callback, since the node is made in a later
    // frame and the notification may be gone by then.
    const auto* box = std::any_cast<BoxPosibility>(&notification.Data);
    if (!box) return;
    // The contents drop in over whatever is open and are no popup to the menu: no count, no navigation held.
    InstantiateAddressable(ShopPackDetailPopup::AssetKey, Popups.Get(), [box = *box](Node& node) {
        if (auto* popup = node.Get<ShopPackDetailPopup>()) {
            popup->Init(box);
            popup->Show();
        }
    });
}

void MainSceneController::OnNewBoosterAvailable(const Notification& notification) {
    const auto* shown = std::any_cast<bool>(&notification.Data);
    // A non-null `shown` only says that the payload is a bool; a false one still goes through and
    // hands false to the page.
    if (Inventory && shown) Inventory->UpdateNewBoosterBadge(*shown);
}

void MainSceneController::OnNewSkinAvailable(const Notification& notification) {
    const auto* shown = std::any_cast<bool>(&notification.Data);
    if (Inventory && shown) Inventory->UpdateNewSkinBadge(*shown);
}

void MainSceneController::UpdateNewBoosterBadges(bool newBooster, bool newSkin) {
    if (!Inventory) return;
    Inventory->UpdateNewBoosterBadge(newBooster);
    Inventory->UpdateNewSkinBadge(newSkin);
}

}  // namespace qv
