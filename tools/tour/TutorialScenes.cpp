#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Window.h"
#include "engine/scene/Engine.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "menu/MenuTutorial.h"
#include "model/UserDataManager.h"
#include "net/NetDevice.h"
#include "sim/MatchHelper.h"
#include "tests/support/GameHarness.h"
#include "tests/support/Newcomer.h"
#include "tools/tour/Sheet.h"
#include "tutorial/TutorialPopup.h"

namespace qv::tour {

using QVConstants::TutorialType;

bool ShootTutorial(const std::filesystem::path& out,
                   const std::function<void(const std::string& name, const OffscreenStage::Cost&)>& record) {
    // The sheets after this one build their screens without the game around them.
    struct Unhook {
        ~Unhook() {
            MenuTutorial::Build = {};
            MatchHelper::AllIngameTutorialsCompleted = {};
        }
    } unhook;
    // The logical screen that the game would have in a window of this size.
    const Vec2 screen = Screen();
    std::string error;
    auto window = Window::Open({.size = screen, .resizable = false}, &error);
    if (!window) {
        Log::Error("No window: {}", error);
        return false;
    }
    // One newcomer's real way through the tutorial, photographed at each step once its overlay waits for them.
    GameHarness game({.seed = 11, .window = screen, .safeArea = SafeArea()});
    NetDevice::Current().systemLanguage = Language();
    testing::Newcomer player(game);
    if (!player.NameItself("Nova")) {
        Log::Error("The tutorial's newcomer never reached the menu");
        return false;
    }
    bool ok = true;
    for (TutorialType step : QVConstants::ALL_TUTORIALS) {
        const std::string name = "Tutorial-" + std::string(EnumName(step)) + ".png";
        // The closing step's message comes last, after the one that hands the match over.
        const std::string closing = ExtensionMethods::ToQVUpper(
            QVLocalizationManager::Instance()->GetLocalizedValue("tutorial_ingame_last_info"));
        const bool came = player.PlayUntil(
            [&](const TutorialPopup& overlay) {
                return UserDataManager::Instance()->GetNextTutorial() == step &&
                       (step != TutorialType::ingame_last_info || overlay.Data().Message == closing);
            },
            300);
        if (!came || !game.Until([&] { return player.Overlay() && player.Overlay()->IsInteractable(); }, 10)) {
            Log::Error("{}: the step never came", name);
            ok = false;
            break;
        }
        game.Seconds(0.8f);
        DrawList list;
        game.GetEngine().Draw(list);
        window->Present(list, Color::Black);
        if (window->Screenshot(out / name)) {
            Log::Info("Wrote {}", (out / name).string());
        } else {
            ok = false;
        }
        for (const std::string& fault : game.Ui().ScreenFaults()) {
            Log::Error("{}: {}", name, fault);
            ok = false;
        }
        record(std::filesystem::path(name).stem().string(), OffscreenStage::Measure(*window, game.GetEngine()));
    }
    return ok;
}

}  // namespace qv::tour
