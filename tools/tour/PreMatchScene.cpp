/*
 * Stages the booster picker over a hand-made match screen. Items and profile go into a disk-backed
 * store first, then the layout is built and the picker started, so it finds its data in place.
 */
#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "model/QVAllItemsData.h"
#include "model/UserDataManager.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"
#include "tests/popups/StoreOnDisk.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {

void BuildPreMatchScene(Node& s) {
    Backdrop(s);
    Place(kit::Label(s, InLanguage("Nebula Dome", "Bulutsu Kubbesi"), kit::TextRole::Title).Size({800, 100}), 140, 330);
    Place(kit::Button(s, kit::Go, InLanguage("Battle", "Savaş")).Size({640, 172}), 220, 1506);
    QVLocalizationManager::Instance()->WakeUp(Language());
    // Static, so it outlives this call and the popup can go on using the store after the scene is
    // built.
    static fixture::StoreOnDisk disk;
    UserDataManager& store = disk.Use();
    QVAllItemsData items;
    const QVConstants::Rarity rarities[] = {QVConstants::Rarity::rare, QVConstants::Rarity::common,
                                            QVConstants::Rarity::epic, QVConstants::Rarity::legendary};
    for (int id = 1; id <= 20; ++id) {
        QVItemData& item = items.Items.emplace_back();
        item.Id = id;
        // The remainder picks the rarity, so id 1 is common, 2 epic, 3 legendary and 4 rare, then
        // round again; the selected 13 is common.
        item.Rarity = rarities[id % 4];
    }
    store.SetItems(std::move(items));
    QVProfile profile;
    profile.BoosterSlotCount = 3;
    profile.SelectedBoosters = {4, 13, -1};
    profile.Inventory = {{4, 3}, {13, 12}, {10, 1}, {5, 2}, {16, 4}, {8, 1}, {11, 6}};
    store.SetProfile(std::move(profile));

    Node* node = GetLayouts().Build(QVPrematchBoosterPopup::AssetKey, s);
    auto* picker = node ? node->Get<QVPrematchBoosterPopup>() : nullptr;
    if (!picker) return;
    // Set ahead of Init, so a choice reported through Send ends here.
    picker->Send = [](int, int) {};
    picker->Init({});
}

}  // namespace qv::tour
