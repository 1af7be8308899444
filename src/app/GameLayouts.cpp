#include "app/GameLayouts.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/PreLaunch.h"
#include "frame/SceneManager.h"
#include "net/LaunchSceneController.h"
#include "popups/PopupLayouts.h"

namespace qv {
namespace {

/// The backdrop, the logo and the launch logic, for a launch scene that has no layout of its own yet; the
/// controller runs without its screen.
void BuildLaunchBackdrop(Node& root) {
    root.AddChild("Background").Stretch().Add<Picture>().SetSprite("backgrounds/space");
    Node& logo = root.AddChild("Logo");
    logo.SetAnchors({0.5f, 0.6f});
    logo.Add<Picture>().SetSprite("brand/logo").SetNativeSize();
    root.Add<LaunchSceneController>();
}

}  // namespace

void RegisterGameLayouts(Layouts& layouts) {
    PreLaunch::Register(layouts);
    RegisterPopupLayouts(layouts);
    if (!layouts.Has(SceneManager::LaunchScene)) layouts.Register(SceneManager::LaunchScene, &BuildLaunchBackdrop);
}

}  // namespace qv
