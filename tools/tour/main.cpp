/*
 * Command-line tool that photographs the game's screens into a folder and reports what is wrong
 * with them. main reads the options into settings that the scene builders share, then runs the
 * shots one after another. Shoot gives each sheet its own stage, lets it run for a number of
 * frames, saves the picture, looks for faults and records the cost; the tutorial is shot by its
 * own routine and records through the same list. At the end the figures go to tour.json, and the
 * exit code tells whether the shots succeeded and the sprites were found. Options must be set
 * before the first shot.
 */
#include <nlohmann/json.hpp>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "engine/ui/UiDriver.h"
#include "popups/PopupLayouts.h"
#include "tests/support/OffscreenStage.h"
#include "tools/tour/Sheet.h"

namespace {

using namespace qv;

// "WxH" with both between 100 and 4000; none otherwise.
std::optional<Vec2> ScreenFrom(std::string_view text) {
    // Both start at 0 because from_chars leaves its target untouched on failure, and 0 then fails
    // the lower limit. So "1080x" and a number too large for an int are refused by the range
    // check.
    int width = 0, height = 0;
    const auto x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    const auto w = std::from_chars(text.data(), text.data() + x, width);
    const auto h = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    // Each number must fill its side of the first 'x' completely: "1080x1920" passes, while
    // "1080x1920x2" stops at the second 'x' and "1080.5x1920" at the dot.
    const bool whole = w.ptr == text.data() + x && h.ptr == text.data() + text.size();
    if (!whole || width < 100 || height < 100 || width > 4000 || height > 4000) return std::nullopt;
    return Vec2{static_cast<float>(width), static_cast<float>(height)};
}

// Only the shots whose file names start with this are taken.
std::string& OnlyPrefix() {
    // Starts empty, and any name starts with an empty prefix, so without --only nothing is
    // skipped. The reference lets main write it while reading the options.
    static std::string prefix;
    return prefix;
}

// What every shot cost, for tour.json.
qv::Json& Figures() {
    // Starts as an array, so tour.json holds a valid empty list when no shot was taken. Entries
    // stand in the order of the shots.
    static qv::Json figures = qv::Json::array();
    return figures;
}

// Shared by Shoot and the tutorial's callback, so both write the same fields. The nested braces
// become one JSON object, since each inner pair begins with a string.
void Record(const std::string& name, const OffscreenStage::Cost& cost) {
    Figures().push_back(
        {{"name", name}, {"draw_calls", cost.drawCalls}, {"frame_ms", cost.frameMs}, {"floor_ms", cost.floorMs}});
}

/// Builds one sheet on a fresh stage, lets it settle, photographs and measures it. False when it cannot be shot or
/// shows something wrong: text that leaves its box, a missing glyph or sprite, raw markup, "missing" or "{0}".
bool Shoot(const std::filesystem::path& out, const std::string& file, const std::function<void(Node&)>& build,
           int frames = 90) {
    // A shot left out counts as a success, opens no stage and adds no figures.
    if (!file.starts_with(OnlyPrefix())) return true;
    std::string error;
    auto stage = OffscreenStage::Open(tour::Screen(), &error);
    if (!stage) {
        Log::Error("No window: {}", error);
        return false;
    }
    // The safe area and the popup layouts must be in the engine before `build` runs, since scenes
    // place themselves by the first and open popups from the second.
    stage->GetEngine().SetSafeArea(tour::SafeArea());
    RegisterPopupLayouts(stage->GetEngine().GetLayouts());
    build(stage->Scene());
    // `frames` decides which moment of an animation is photographed. A scene that changes itself
    // by timers needs enough frames for the last of them to fire.
    stage->Frames(frames);
    const bool written = stage->Shoot(out / file);
    if (written) Log::Info("Wrote {}", (out / file).string());
    // Checked even when the picture could not be written, and on the final state alone: a fault
    // that came and went during the frames is not seen.
    const std::vector<std::string> faults = UiDriver(stage->GetEngine()).ScreenFaults();
    for (const std::string& fault : faults) Log::Error("{}: {}", file, fault);
    // Named without the extension, so "Kit.png" is recorded as "Kit". A faulty shot is still
    // measured; just one whose stage did not open has no figures.
    Record(std::filesystem::path(file).stem().string(), stage->Measure());
    return written && faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    std::filesystem::path out;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Whether a value can follow. An option that needs one but stands last matches no branch
        // for it and ends in the usage text.
        const bool valued = i + 1 < argc;
        // The value is checked in the condition itself, so a wrong one such as "--language fr"
        // falls through to the last branch. `++i` then steps over an accepted value.
        if (arg == "--language" && valued &&
            (std::string_view(argv[i + 1]) == "en" || std::string_view(argv[i + 1]) == "tr")) {
            tour::SetLanguage(argv[++i]);
        } else if (arg == "--screen" && valued && ScreenFrom(argv[i + 1])) {
            tour::SetScreen(*ScreenFrom(argv[++i]));
        } else if (arg == "--notch") {
            tour::SetNotch(true);
        } else if (arg == "--only" && valued) {
            // Whatever follows is taken as the prefix, even a text that begins with "--".
            OnlyPrefix() = argv[++i];
        } else if (!arg.starts_with("--") && out.empty()) {
            out = arg;
        } else {
            // An unknown option, a bad value or a second folder clears the folder even if one was
            // given earlier, so the check below covers these and a missing folder alike.
            out.clear();
            break;
        }
    }
    if (out.empty()) {
        Log::Error("Usage: quorvex-tour OUT [--language en|tr] [--screen WxH] [--notch] [--only PREFIX]");
        return 2;
    }
    // An existing folder is fine, and its older pictures stay unless a shot of the same name
    // replaces them.
    std::filesystem::create_directories(out);
    bool ok = Shoot(out, "Kit.png", tour::BuildKitSheet);
    // The shot stands to the left of `&& ok` so that it is taken even after an earlier failure;
    // the other way round, the first failure would skip all that follow.
    ok = Shoot(out, "Art.png", tour::BuildArtSheet) && ok;
    // The tutorial's steps come from one newcomer's way through it, taken whole when any of them is asked for.
    const std::string& only = OnlyPrefix();
    // The prefix may be shorter or longer than "Tutorial-": "Tut" and a full step name both start
    // the tutorial, while "Top" does not. Shoot's own test cannot serve here, as the step names
    // are made inside ShootTutorial, which takes no prefix.
    if (only.empty() || std::string_view("Tutorial-").starts_with(only) || only.starts_with("Tutorial-")) {
        ok = tour::ShootTutorial(
                 out, [](const std::string& name, const OffscreenStage::Cost& cost) { Record(name, cost); }) &&
             ok;
    }
    ok = Shoot(out, "AlertPopup.png", tour::BuildAlertScene) && ok;
    ok = Shoot(out, "AlertPopup-back.png", tour::BuildAlertOverPopupScene, 330) && ok;
    ok = Shoot(out, "RetreatPopup.png", tour::BuildRetreatScene) && ok;
    ok = Shoot(out, "NoConnectionPopup.png", tour::BuildNoConnectionScene) && ok;
    ok = Shoot(out, "ForceUpdatePupup.png", tour::BuildForceUpdateScene) && ok;
    ok = Shoot(out, "RatePopup.png", tour::BuildRateScene) && ok;
    ok = Shoot(out, "ChangeNicknamePopup.png", tour::BuildChangeNicknameScene) && ok;
    ok = Shoot(out, "ProfilePopup.png", tour::BuildProfileScene) && ok;
    ok = Shoot(out, "LevelUpPopup.png", tour::BuildLevelUpScene) && ok;
    ok = Shoot(out, "InventoryPage.png", tour::BuildInventoryScene) && ok;
    ok = Shoot(out, "InventoryPage-picker.png", tour::BuildInventoryPickerScene) && ok;
    ok = Shoot(out, "ShopPage.png", tour::BuildShopScene) && ok;
    for (const char* which : {"", "gems", "mixed", "skins"}) {
        // A variant's name follows a dash, so "gems" gives ShopPackDetailPopup-gems.png.
        const std::string file = std::string("ShopPackDetailPopup") + (*which ? "-" : "") + which + ".png";
        ok = Shoot(out, file, [which](Node& s) { tour::BuildShopPackDetailScene(s, which); }) && ok;
    }
    ok = Shoot(out, "CampaignSuggestionPopup.png",
               [](Node& s) { tour::BuildCampaignSuggestionScene(s, "nebula_pack"); }) &&
         ok;
    ok = Shoot(out, "CampaignSuggestionPopup-starter.png",
               [](Node& s) { tour::BuildCampaignSuggestionScene(s, "starter_pack"); }) &&
         ok;
    ok = Shoot(out, "VideoPromoPopup.png", tour::BuildVideoPromoScene, 120) && ok;
    ok = Shoot(out, "MiniSkills.png", tour::BuildMiniSkillsScene) && ok;
    ok = Shoot(out, "QVHeader.png", tour::BuildQVHeaderScene) && ok;
    ok = Shoot(out, "ProfileSkillBar.png", tour::BuildProfileSkillBarScene) && ok;
    ok = Shoot(out, "ShopPage-gems.png", tour::BuildShopGemsScene) && ok;
    // Each waits for the menu to open and move to the shop before its change comes.
    ok = Shoot(out, "ShopPage-after-match.png", tour::BuildShopAfterMatchScene, 200) && ok;
    ok = Shoot(out, "ShopPage-after-relogin.png", tour::BuildShopAfterReloginScene, 200) && ok;
    // The latest of the three changes: the callback comes at 2 s and the tap on the box 0.2 s
    // later, so the frames must run past 2.2 s of the scene's time.
    ok = Shoot(out, "ShopPage-box-tooltip.png", tour::BuildShopBoxTipScene, 200) && ok;
    ok = Shoot(out, "LaunchScene.png", tour::BuildLaunchScene) && ok;
    ok = Shoot(out, "LaunchScene-nickname.png", tour::BuildLaunchNicknameScene) && ok;
    ok = Shoot(out, "LaunchScene-offline.png", tour::BuildLaunchOfflineScene) && ok;
    ok = Shoot(out, "GameEndPopup-win.png", tour::BuildGameEndWin) && ok;
    ok = Shoot(out, "GameEndPopup-loss.png", tour::BuildGameEndLoss) && ok;
    ok = Shoot(out, "GameEndPopup-draw.png", tour::BuildGameEndDraw) && ok;
    ok = Shoot(out, "BattlePage.png", tour::BuildBattleScene) && ok;
    ok = Shoot(out, "BattlePage-locked.png", tour::BuildBattleLockedScene) && ok;
    ok = Shoot(out, "BattlePage-broke.png", tour::BuildBattleBrokeScene) && ok;
    ok = Shoot(out, "BattlePage-dropdown.png", tour::BuildBattleDropdownScene) && ok;
    ok = Shoot(out, "BattlePage-tooltip.png", tour::BuildBattleTooltipScene) && ok;
    ok = Shoot(out, "TopAlert.png", tour::BuildTopAlertScene, 100) && ok;
    ok = Shoot(out, "FindMatchPopup-searching.png", tour::BuildFindMatchSearching) && ok;
    ok = Shoot(out, "FindMatchPopup.png", tour::BuildFindMatchFound) && ok;
    ok = Shoot(out, "PreMatchBoosterPopup.png", tour::BuildPreMatchScene) && ok;
    ok = Shoot(out, "SearchOpponentPanel.png", tour::BuildSearchOpponentScene) && ok;
    // The three reward shots depend on their frame counts to land on the right stage of the
    // presentation, so a change to its timing calls for new counts here.
    ok = Shoot(out, "RewardsPopup-box.png", tour::BuildRewardsBoxScene, 112) && ok;
    ok = Shoot(out, "RewardsPopup-card.png", tour::BuildRewardsCardScene, 150) && ok;
    ok = Shoot(out, "RewardsPopup-summary.png", tour::BuildRewardsSummaryScene, 1080) && ok;
    ok = Shoot(out, "ItemDetailsPopup-booster.png", tour::BuildItemDetailsBoosterScene) && ok;
    ok = Shoot(out, "ItemDetailsPopup-skin.png", tour::BuildItemDetailsSkinScene) && ok;
    ok = Shoot(out, "ArenaDetailsPopup.png", tour::BuildArenaDetailsScene) && ok;
    ok = Shoot(out, "SkillUpgradePopup.png", tour::BuildSkillUpgradeScene) && ok;
    ok = Shoot(out, "BoosterSelectPopup.png", tour::BuildBoosterSelectScene) && ok;
    ok = Shoot(out, "BarSelectPopup.png", tour::BuildBarSelectScene) && ok;
    ok = Shoot(out, "DailyMissionsPopup.png", tour::BuildMissionsScene) && ok;
    ok = Shoot(out, "DailyBonusPopup.png", tour::BuildDailyBonusScene) && ok;
    // The two claim shots must stop while the reward is still flying to the counter; more frames
    // would show it landed.
    ok = Shoot(out, "DailyMissionsPopup-claim.png", tour::BuildMissionsClaimScene, 200) && ok;
    ok = Shoot(out, "DailyBonusPopup-claim.png", tour::BuildDailyBonusClaimScene, 215) && ok;
    ok = Shoot(out, "NotifCenterPopup.png", tour::BuildNotifCenterScene) && ok;
    ok = Shoot(out, "NotifCenterDetailedNotifPopup.png", tour::BuildNotifDetailScene) && ok;
    ok = Shoot(out, "LeaderboardPopup-top.png", tour::BuildLeaderboardTopScene) && ok;
    ok = Shoot(out, "LeaderboardPopup-league.png", tour::BuildLeaderboardLeagueScene) && ok;
    ok = Shoot(out, "LeaderboardPopup-friends.png", tour::BuildLeaderboardFriendsScene) && ok;
    ok = Shoot(out, "LeaderboardRankUpdatePopup.png", tour::BuildRankClimbScene) && ok;
    ok = Shoot(out, "LeagueListPopup.png", tour::BuildLeagueLadderScene) && ok;
    ok = Shoot(out, "FriendsPopup.png", tour::BuildFriendsScene) && ok;
    ok = Shoot(out, "FriendsPopup-empty.png", tour::BuildFriendsEmptyScene) && ok;
    ok = Shoot(out, "SettingsPopup.png", tour::BuildSettingsScene) && ok;
    ok = Shoot(out, "AccountSelectPopup.png", tour::BuildAccountSelectScene) && ok;
    // A match plays on its own hand clock, so its shots take one frame more.
    ok = Shoot(out, "Arena1.png", tour::BuildArena1Scene, 1) && ok;
    ok = Shoot(out, "Arena2.png", tour::BuildArena2Scene, 1) && ok;
    ok = Shoot(out, "Arena3.png", tour::BuildArena3Scene, 1) && ok;
    ok = Shoot(out, "Arena1-countdown.png", tour::BuildArenaCountdownScene, 1) && ok;
    ok = Shoot(out, "Arena1-goal.png", tour::BuildArenaGoalScene, 1) && ok;
    ok = Shoot(out, "Arena1-powerball.png", tour::BuildArenaPowerBallScene, 1) && ok;
    ok = Shoot(out, "Arena1-emotes.png", tour::BuildArenaEmotesScene, 1) && ok;
    ok = Shoot(out, "Arena2-monster.png", tour::BuildArenaMonsterScene, 1) && ok;
    ok = Shoot(out, "Arena3-lava.png", tour::BuildArenaLavaScene, 1) && ok;
    // The list gives both the scene and the file name, so a booster added to it gets its shot
    // without a change here.
    for (int id : tour::ShownBoosters())
        ok = Shoot(
                 out, tour::BoosterShotName(id) + ".png", [id](Node& s) { tour::BuildBoosterScene(s, id); }, 1) &&
             ok;
    // Written whatever the result, and replaced on each run, so a run with --only leaves just the
    // figures of the shots it took.
    std::ofstream(out / "tour.json") << Figures().dump(2) << '\n';
    // Read after the last shot because the store is shared by the whole run. A name found here
    // fails the run even if each shot passed.
    const auto& missing = SpriteStore::Instance().MissingNames();
    for (const auto& name : missing) Log::Error("Missing sprite {}", name);
    // 0 when all went well and 1 when a shot failed, showed a fault or a sprite was missing; 2 is
    // kept for a wrong command line.
    return ok && missing.empty() ? 0 : 1;
}
