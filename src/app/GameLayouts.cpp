#include "app/GameLayouts.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "frame/PreLaunch.h"
#include "frame/SceneManager.h"

namespace qv {
namespace {

/// The backdrop and the logo, for a launch scene that has no layout of its own yet.
void BuildLaunchBackdrop(Node& root) {
    root.AddChild("Background").Stretch().Add<Picture>().SetSprite("backgrounds/space");
    Node& logo = root.AddChild("Logo");
    logo.SetAnchors({0.5f, 0.6f});
    logo.Add<Picture>().SetSprite("brand/logo").SetNativeSize();
}

}  // namespace

void RegisterGameLayouts(Layouts& layouts) {
    PreLaunch::Register(layouts);
    if (!layouts.Has(SceneManager::LaunchScene)) layouts.Register(SceneManager::LaunchScene, &BuildLaunchBackdrop);
}

}  // namespace qv
