/*
 * Opens the item, arena, skill upgrade, booster and bar popups, each alone on a backdrop. The
 * scenes take the same path: wake the texts, set up the sample store, build the popup from its
 * layout, give it its data, then show it. Where the build gives no such popup, the scene stays a
 * bare backdrop.
 */
#include "engine/scene/Layouts.h"
#include "frame/QVLocalizationManager.h"
#include "popups/ArenaDetailsPopup/ArenaDetailsPopup.h"
#include "popups/BarSelectPopup/BarSelectPopup.h"
#include "popups/BoosterSelectPopup/BoosterSelectPopup.h"
#include "popups/ItemDetailsPopup/ItemDetailsPopup.h"
#include "popups/SkillUpgradePopup/SkillUpgradePopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

// Shared by the two item scenes, which differ only in the id they pass.
void OpenItem(Node& s, int itemId) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    // The returned store is not needed here; the call comes before the build so that the popup
    // finds the sample data in place.
    SampleStore();
    Node* node = GetLayouts().Build(ItemDetailsPopup::AssetKey, s);
    auto* popup = node ? node->Get<ItemDetailsPopup>() : nullptr;
    // Covers both a layout that was not built and a node without the expected component.
    if (!popup) return;
    popup->SetData(itemId, {});
    popup->Show();
}

}  // namespace

void BuildItemDetailsBoosterScene(Node& s) {
    OpenItem(s, 9);
}

void BuildItemDetailsSkinScene(Node& s) {
    OpenItem(s, 30);
}

void BuildArenaDetailsScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore();
    Node* node = GetLayouts().Build(ArenaDetailsPopup::AssetKey, s);
    auto* popup = node ? node->Get<ArenaDetailsPopup>() : nullptr;
    if (!popup) return;
    // The data goes in before Show, so the popup never appears unfilled.
    popup->SetData(4);
    popup->Show();
}

void BuildSkillUpgradeScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore();
    Node* node = GetLayouts().Build(SkillUpgradePopup::AssetKey, s);
    auto* popup = node ? node->Get<SkillUpgradePopup>() : nullptr;
    if (!popup) return;
    // The empty argument leaves this popup without anything from the caller, as it does for the
    // bar popup below.
    popup->Init({});
    popup->Show();
}

void BuildBoosterSelectScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore();
    Node* node = GetLayouts().Build(BoosterSelectPopup::AssetKey, s);
    auto* popup = node ? node->Get<BoosterSelectPopup>() : nullptr;
    if (!popup) return;
    popup->Init();
    popup->Show();
}

void BuildBarSelectScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    SampleStore();
    Node* node = GetLayouts().Build(BarSelectPopup::AssetKey, s);
    auto* popup = node ? node->Get<BarSelectPopup>() : nullptr;
    if (!popup) return;
    popup->Init({});
    popup->Show();
}

}  // namespace qv::tour
