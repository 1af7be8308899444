/*
 * Registers the builder of the main scene's layout, keyed by the scene manager's constant.
 */
#include "menu/MenuLayouts.h"

#include "engine/scene/Layouts.h"
#include "frame/SceneManager.h"
#include "menu/MainSceneController.h"

namespace qv {

void RegisterMenuLayouts(Layouts& layouts) {
    layouts.Register(SceneManager::MainScene, BuildMainScene);
}

}  // namespace qv
