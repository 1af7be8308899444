/*
 * Builds the result popup shown after a match in three outcomes: a win, a loss and a draw. Each
 * outcome passes its two scores and its trophy change to one shared routine. That routine fills
 * the player store, makes the match data from a fixture, hands both to the popup and then runs the
 * animations forward by hand, so the scene is left in its settled state.
 */
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Layouts.h"
#include "engine/tween/Tweens.h"
#include "frame/QVLocalizationManager.h"
#include "model/ArenasData.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "popups/GameEndPopup/GameEndPopup.h"
#include "tests/popups/StoreOnDisk.h"
#include "tests/sim/MatchFixture.h"
#include "tools/tour/Sheet.h"

namespace qv::tour {
namespace {

/// A finished match in the first arena, the player's score against the rival's.
void BuildResult(Node& s, int myScore, int theirScore, int deltaTrophy) {
    Backdrop(s);
    QVLocalizationManager::Instance()->WakeUp(Language());
    // The store keeps the catalogue on files; these live as long as the tour.
    static fixture::StoreOnDisk disk;
    UserDataManager* store = &disk.Use();
    QVProfile profile;
    profile.Nickname = "Nova";
    profile.Coin = 12450;
    profile.Trophy = 1312;
    profile.SelectedBoosters = {4, 13, 2};
    for (int level : {5, 4, 6, 2, 4}) profile.SkillLevels.emplace_back().Level = level;
    store->SetProfile(std::move(profile));
    ArenasData arenas;
    arenas.Arenas.emplace_back().Id = 3;
    arenas.Arenas.back().Bet = 250;
    store->SetArenas(std::move(arenas));

    Json json = fixture::MatchJson(3, {4, 13, 2}, {16, 5}, 1288);
    // Name and trophies repeat the stored profile, so the match and the store speak of the same
    // player.
    json["m"]["p1"]["nickname"] = "Nova";
    json["m"]["p1"]["trophy"] = 1312;
    json["m"]["p1"]["score"] = myScore;
    json["m"]["p1"]["last_matches"] = {1, 2, 1, 1, 1};
    json["m"]["p2"]["nickname"] = "Kestrel";
    json["m"]["p2"]["score"] = theirScore;
    json["m"]["p2"]["last_matches"] = {1, 1, 0, 2, 2};
    json["m"]["p2"]["skill_levels"] = fixture::SkillLevels({3, 6, 2, 5, 4});
    const MatchData match(json, "me", GroupParams());
    PostMatchData pm;
    pm.DeltaTrophy = deltaTrophy;
    // Coins come only with a trophy gain: the win's 28 gives 500, while the loss's -22 and the
    // draw's 0 give nothing.
    pm.WinCoin = deltaTrophy > 0 ? 500 : 0;

    Node* popup = GetLayouts().Build(QVGameEndPopup::AssetKey, s);
    auto* end = popup ? popup->Get<QVGameEndPopup>() : nullptr;
    // Without the layout or its component the scene stays a bare backdrop.
    if (!end) return;
    end->Init(match, pm, {}, TourBoosterSprites());
    // Past the count-up and the coin flight, to the screen as the player leaves it.
    for (int i = 0; i < 60; ++i) {
        // Sixty steps of 0.1 make 6 seconds. The particles take the same step as the tweens, so
        // both stand at the same moment.
        GetTweens().Advance(0.1f);
        end->CoffettiParticle1->Simulate(0.1f);
    }
}

}  // namespace

// Turns each bare name into an icon path, so "aim" becomes "icons/booster_aim". The list is in
// alphabetical order.
std::vector<std::string> TourBoosterSprites() {
    static const char* names[] = {"aim",        "ball_freeze",        "block_freeze", "cannon",      "double_goal",
                                  "extra_time", "field_shrinker",     "goal_enlarge", "goal_shrink", "invisibility",
                                  "mud",        "power_extinguisher", "shield",       "silence",     "smoke",
                                  "teleport"};
    std::vector<std::string> sprites;
    for (const char* name : names) sprites.push_back(std::string("icons/booster_") + name);
    return sprites;
}

void BuildGameEndWin(Node& s) {
    BuildResult(s, 3, 1, 28);
}
void BuildGameEndLoss(Node& s) {
    BuildResult(s, 1, 2, -22);
}
void BuildGameEndDraw(Node& s) {
    BuildResult(s, 2, 2, 0);
}

}  // namespace qv::tour
