/*
 * Builds the opponent search popup in two states, still searching or with the opponent found.
 * BuildFind fills a store on disk, starts the search and, for the second state, feeds in a made-up
 * match. Advance moves the tweens on by hand, so each scene opens partway through its animation.
 */
#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "model/QVArenaData.h"
#include "model/UserDataManager.h"
#include "popups/FindMatchPopup/FindMatchPopup.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

void Advance(float seconds) {
    // Steps are whole, so the last can overshoot: 0.12 runs three steps, 0.15 s in all.
    for (; seconds > 0; seconds -= 0.05f) GetTweens().Advance(0.05f);
}

/// The menu's search screen for Nova in the first arena; `found` brings the opponent in.
void BuildFind(Node& s, bool found) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    // Static, so the store outlives this call and is still there for the popup left on screen.
    static fixture::StoreOnDisk disk;
    UserDataManager& store = disk.Use();
    QVProfile profile;
    profile.Nickname = "Nova";
    profile.Trophy = 1284;
    profile.SelectedBoosters = {4, 13, 2};
    for (int level : {6, 3, 5, 7, 2}) profile.SkillLevels.emplace_back().Level = level;
    store.SetProfile(std::move(profile));

    Node* node = GetLayouts().Build(FindMatchPopup::AssetKey, s);
    auto* find = node ? node->Get<FindMatchPopup>() : nullptr;
    if (!find) return;
    // Bar 36 is listed because the opponent below has it selected.
    find->Init(TourBoosterSprites(), {{1, "skins/bar_1"}, {36, "skins/bar_36"}}, {});
    QVArenaData arena;
    arena.BaseArenaId = 1;
    arena.Title = "Arena 3";
    arena.Bet = 250;
    find->UpdateArenaData(arena);
    find->StartSearch({});
    Advance(0.5f);
    if (!found) return;
    find->CloseCancelButton();
    // The first booster list repeats the profile's SelectedBoosters, so the search and the match
    // agree.
    Json json = fixture::MatchJson(3, {4, 13, 2}, {16, 5});
    json["m"]["p1"]["last_matches"] = {1, 1, 2, 1, 1};
    json["m"]["p2"]["nickname"] = "Kestrel";
    json["m"]["p2"]["trophy"] = 1310;
    json["m"]["p2"]["selected_bar"] = 36;
    json["m"]["p2"]["last_matches"] = {2, 1, 1, 0, 2};
    json["m"]["p2"]["skill_levels"] = fixture::SkillLevels({4, 5, 5, 6, 4});
    find->OnMatchCreated(MatchData(json, "me", GroupParams()));
    // The pot has counted and one second of the count-down has gone.
    Advance(2.2f);
}

}  // namespace

void BuildFindMatchSearching(Node& s) {
    BuildFind(s, false);
}
void BuildFindMatchFound(Node& s) {
    BuildFind(s, true);
}

}  // namespace qv::tour
