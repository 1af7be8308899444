/*
 * Stages the opponent search just after a match is found. The panel is shown searching, the tweens
 * are stepped by hand, the match is delivered, and they are stepped again to reach the wanted
 * moment.
 */
#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "model/UserDataManager.h"
#include "popups/SearchOpponentPanel/SearchOpponentPanel.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {

void BuildSearchOpponentScene(Node& s) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp("en");
    static fixture::StoreOnDisk disk;
    QVProfile profile;
    profile.Nickname = "Nova";
    profile.Trophy = 1284;
    profile.Power = 260;
    profile.PowerFromBarSkin = 40;
    profile.CurrentArena = 3;
    profile.SelectedBoosters = {4, 13, 2};
    disk.Use().SetProfile(std::move(profile));

    Node* node = GetLayouts().Build(SearchOpponentPanel::AssetKey, s);
    auto* panel = node ? node->Get<SearchOpponentPanel>() : nullptr;
    if (!panel) return;
    panel->Init(TourBoosterSprites(), {{1, "skins/bar_1"}, {36, "skins/bar_36"}});
    panel->Show(true, {});
    // Runs 1.2 seconds in steps of 0.05, so the search is under way before the match arrives.
    for (int i = 0; i < 24; ++i) GetTweens().Advance(0.05f);
    Json json = fixture::MatchJson(3, {4, 13, 2}, {16, 5});
    // The opponent's fields are overwritten before MatchData reads the json. Bar 36 is one of the
    // two given a sprite in Init.
    json["m"]["p2"]["nickname"] = "Kestrel";
    json["m"]["p2"]["trophy"] = 1310;
    json["m"]["p2"]["power"] = 340;
    json["m"]["p2"]["selected_bar"] = 36;
    panel->OnMatchCreated(MatchData(json, "me", GroupParams()));
    // The bars have landed and the shakes settled; the cages are still shut.
    for (int i = 0; i < 30; ++i) GetTweens().Advance(0.05f);
}

}  // namespace qv::tour
