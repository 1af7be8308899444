#include "app/GameLayouts.h"

#include "arena/ArenaLayouts.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/PreLaunch.h"
#include "frame/SceneManager.h"
#include "menu/MenuLayouts.h"
#include "net/NetLayouts.h"
#include "popups/PopupLayouts.h"
#include "tutorial/TutorialController.h"

namespace qv {
namespace {

/// A screen's layout may stretch its root over its parent, and a scene's root has none: built straight into it,
/// the screen would shrink to nothing. It is built into a child that covers the scene instead.
void OnScreen(Node& scene, void (*build)(Node&)) {
    Node& screen = scene.AddChild("Screen");
    screen.Stretch();
    build(screen);
}

}  // namespace

void RegisterGameLayouts(Layouts& layouts) {
    // The first frame shows the launch screen's sky at once, rather than black while the launch screen is built.
    PreLaunch::Register(layouts, &BuildLaunchSky);
    layouts.Register(SceneManager::LaunchScene, [](Node& scene) { OnScreen(scene, &BuildLaunchScene); });
    RegisterMenuLayouts(layouts);
    RegisterMatchLayouts();
    RegisterPopupLayouts(layouts);
    RegisterTutorialLayouts(layouts);
}

}  // namespace qv
