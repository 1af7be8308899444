#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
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

// What every shot cost, for tour.json.
qv::Json& Figures() {
    static qv::Json figures = qv::Json::array();
    return figures;
}

/// Builds one sheet on a fresh stage, lets it settle, photographs and measures it. False when it cannot be shot or
/// shows something wrong: text that leaves its box, a missing glyph or sprite, raw markup, "missing" or "{0}".
bool Shoot(const std::filesystem::path& out, const char* file, void (*build)(Node&)) {
    std::string error;
    auto stage = OffscreenStage::Open({1080, 1920}, &error);
    if (!stage) {
        Log::Error("No window: {}", error);
        return false;
    }
    RegisterPopupLayouts(stage->GetEngine().GetLayouts());
    build(stage->Scene());
    stage->Frames(90);
    const bool written = stage->Shoot(out / file);
    if (written) Log::Info("Wrote {}", (out / file).string());
    const std::vector<std::string> faults = UiDriver(stage->GetEngine()).ScreenFaults();
    for (const std::string& fault : faults) Log::Error("{}: {}", file, fault);
    const OffscreenStage::Cost cost = stage->Measure();
    Figures().push_back({{"name", std::filesystem::path(file).stem().string()},
                         {"draw_calls", cost.drawCalls},
                         {"frame_ms", cost.frameMs},
                         {"floor_ms", cost.floorMs}});
    return written && faults.empty();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        Log::Error("Usage: quorvex-tour OUT");
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::filesystem::create_directories(out);
    bool ok = Shoot(out, "Kit.png", tour::BuildKitSheet);
    ok = Shoot(out, "Art.png", tour::BuildArtSheet) && ok;
    ok = Shoot(out, "AlertPopup.png", tour::BuildAlertScene) && ok;
    ok = Shoot(out, "RetreatPopup.png", tour::BuildRetreatScene) && ok;
    ok = Shoot(out, "NoConnectionPopup.png", tour::BuildNoConnectionScene) && ok;
    ok = Shoot(out, "ForceUpdatePupup.png", tour::BuildForceUpdateScene) && ok;
    ok = Shoot(out, "RatePopup.png", tour::BuildRateScene) && ok;
    ok = Shoot(out, "ChangeNicknamePopup.png", tour::BuildChangeNicknameScene) && ok;
    ok = Shoot(out, "ProfilePopup.png", tour::BuildProfileScene) && ok;
    ok = Shoot(out, "LevelUpPopup.png", tour::BuildLevelUpScene) && ok;
    ok = Shoot(out, "LaunchScene.png", tour::BuildLaunchScene) && ok;
    ok = Shoot(out, "LaunchScene-nickname.png", tour::BuildLaunchNicknameScene) && ok;
    ok = Shoot(out, "DailyMissionsPopup.png", tour::BuildMissionsScene) && ok;
    ok = Shoot(out, "DailyBonusPopup.png", tour::BuildDailyBonusScene) && ok;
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
    std::ofstream(out / "tour.json") << Figures().dump(2) << '\n';
    const auto& missing = SpriteStore::Instance().MissingNames();
    for (const auto& name : missing) Log::Error("Missing sprite {}", name);
    return ok && missing.empty() ? 0 : 1;
}
