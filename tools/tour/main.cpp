#include <filesystem>
#include <string>

#include "engine/assets/SpriteStore.h"
#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Layouts.h"
#include "popups/PopupLayouts.h"
#include "tests/support/OffscreenStage.h"
#include "tools/tour/Sheet.h"

namespace {

using namespace qv;

/// Builds one sheet on a fresh stage, lets it settle and photographs it.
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
    return written;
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
    const auto& missing = SpriteStore::Instance().MissingNames();
    for (const auto& name : missing) Log::Error("Missing sprite {}", name);
    return ok && missing.empty() ? 0 : 1;
}
