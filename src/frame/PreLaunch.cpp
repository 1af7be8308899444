#include "frame/PreLaunch.h"

#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "frame/SceneManager.h"

namespace qv {

void PreLaunch::Start() {
    if (SceneManager* scenes = SceneManager::Instance()) scenes->WakeUp();
}

void PreLaunch::Register(Layouts& layouts) {
    layouts.Register(SceneManager::PreLaunchScene, [](Node& root) { root.Add<PreLaunch>(); });
}

}  // namespace qv
