/*
 * Defines the boot scene's layout and wakes the scene service once the component in it starts.
 */
#include "frame/PreLaunch.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/SceneManager.h"

namespace qv {

void PreLaunch::Start() {
    if (SceneManager* scenes = SceneManager::Instance()) scenes->WakeUp();
}

void PreLaunch::Register(Layouts& layouts, void (*look)(Node&)) {
    // Runs when the layout is built, not at Register; without a look the root gets the component
    // but no Screen child.
    layouts.Register(SceneManager::PreLaunchScene, [look](Node& root) {
        root.Add<PreLaunch>();
        if (!look) return;
        Node& screen = root.AddChild("Screen");
        screen.Stretch();
        look(screen);
    });
}

}  // namespace qv
