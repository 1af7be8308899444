/*
 * Stages single popups over a menu or a plain backdrop, with fixed sample data. A scene function
 * lays its scenery into the node it is given, then asks Open for the popup, which wakes the
 * localization and builds the layout. Data goes in before the popup is shown. When Open comes back
 * empty the scene keeps just its scenery.
 */
#include "engine/scene/Layouts.h"
#include "engine/ui/InputField.h"
#include "frame/QVLocalizationManager.h"
#include "popups/ChangeNicknamePopup/ChangeNicknamePopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/LevelUpPopup/QVLevelUpPopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/ProfilePopup/QVPlayerProfile.h"
#include "popups/RatePopup/RatePopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

template <class T>
T* Open(Node& s) {
    // The language is set before the layout is built, so that texts resolved during the build
    // already use the one chosen through SetLanguage.
    QVLocalizationManager::Instance()->WakeUp(Language());
    Node* popup = GetLayouts().Build(T::AssetKey, s);
    // Null covers two cases, a layout that was not built and a root node without a T, so callers
    // test once.
    return popup ? popup->Get<T>() : nullptr;
}

}  // namespace

void BuildRetreatScene(Node& s) {
    Backdrop(s);
    Place(kit::Icon(s, "icons/symbol_ball", {90, 90}), 500, 1100);
    if (auto* popup = Open<QVRetreatPopup>(s)) popup->Show();
}

void BuildNoConnectionScene(Node& s) {
    MenuBehind(s);
    if (auto* popup = Open<QVNoConnectionPopup>(s)) popup->Show();
}

void BuildForceUpdateScene(Node& s) {
    Backdrop(s);
    Place(kit::Icon(s, "brand/logo", {760, 0}), 160, 260);
    if (auto* popup = Open<QVForceUpdatePopup>(s)) popup->Show();
}

void BuildRateScene(Node& s) {
    MenuBehind(s);
    if (auto* popup = Open<RatePopup>(s)) popup->Show();
}

void BuildChangeNicknameScene(Node& s) {
    MenuBehind(s);
    auto* popup = Open<ChangeNicknamePopup>(s);
    if (!popup) return;
    if (popup->NewNickname) popup->NewNickname->SetValue("NEON STRIKER");
    popup->Show();
}

void BuildProfileScene(Node& s) {
    MenuBehind(s);
    auto* popup = Open<QVPlayerProfile>(s);
    if (!popup) return;
    QVPlayerProfileData p;
    p.UId = "rival";
    p.Nickname = "Nova Striker";
    p.TotalMatch = 212, p.TotalWon = 131, p.BestTrophy = 2480, p.Power = 315, p.SelectedBar = 23;
    p.SelectedBoosters = {1, -1, 3, 4};
    for (auto [type, level] : {std::pair{QVConstants::SkillType::speed, 6},
                               {QVConstants::SkillType::curve, 4},
                               {QVConstants::SkillType::length, 3},
                               {QVConstants::SkillType::power, 8},
                               {QVConstants::SkillType::time, 1}}) {
        // The reference is good until the next emplace_back may move the vector's storage, so it
        // is filled within the same turn of the loop.
        UserSkillLevel& u = p.SkillLevels.emplace_back();
        u.SkillType = type, u.Level = level;
    }
    std::vector<std::string> skins{"skins/menu_1", "skins/menu_2"};
    // The list is dense though the numbers in the names jump from 2 to 23: position 2 holds
    // menu_23 and position 18, the last, holds menu_39.
    for (int id = 23; id <= 39; ++id) skins.push_back("skins/menu_" + std::to_string(id));
    popup->Init(p, {"icons/booster_cannon", "icons/booster_shield", "icons/booster_teleport", "icons/booster_smoke"},
                skins);
    popup->Show();
}

void BuildLevelUpScene(Node& s) {
    MenuBehind(s);
    auto* popup = Open<QVLevelUpPopup>(s);
    if (!popup) return;
    using QVConstants::RewardType;
    popup->Init(12, {"icons/coin", "icons/gem", "icons/skill_point"}, {"icons/booster_cannon", "icons/booster_shield"},
                {{RewardType::coin, 0, 2500}, {RewardType::gem, 0, 25}, {RewardType::item, 2, 1}});
}

}  // namespace qv::tour
