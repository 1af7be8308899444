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
    ok = Shoot(out, "RetreatPopup.png", tour::BuildRetreatScene) && ok;
    ok = Shoot(out, "NoConnectionPopup.png", tour::BuildNoConnectionScene) && ok;
    ok = Shoot(out, "ForceUpdatePupup.png", tour::BuildForceUpdateScene) && ok;
    ok = Shoot(out, "RatePopup.png", tour::BuildRateScene) && ok;
    ok = Shoot(out, "ChangeNicknamePopup.png", tour::BuildChangeNicknameScene) && ok;
    ok = Shoot(out, "ProfilePopup.png", tour::BuildProfileScene) && ok;
    ok = Shoot(out, "LevelUpPopup.png", tour::BuildLevelUpScene) && ok;
    ok = Shoot(out, "ShopPage.png", tour::BuildShopScene) && ok;
    ok = Shoot(out, "ShopPage-gems.png", tour::BuildShopGemsScene) && ok;
    ok = Shoot(out, "LaunchScene.png", tour::BuildLaunchScene) && ok;
    ok = Shoot(out, "LaunchScene-nickname.png", tour::BuildLaunchNicknameScene) && ok;
    const auto& missing = SpriteStore::Instance().MissingNames();
    for (const auto& name : missing) Log::Error("Missing sprite {}", name);
    return ok && missing.empty() ? 0 : 1;
}
