#include "frame/SceneManager.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"

namespace qv {

void SceneManager::WakeUp() {
    if (inited) return;
    inited = true;
    Log::Debug("SCENE MANAGER WAKE UP");
    GotoLaunchScene();
}

void SceneManager::GotoScene(std::string name) {
    if (!loading.empty() && name == loading) {
        Log::Debug("SCENE LOADING : {} (already under way)", name);
        return;
    }
    // Over a load under way, the scene on screen is still the one to take down.
    if (loading.empty()) oldScene = shownScene;
    CurrentScene = std::move(name);
    Log::Debug("SCENE LOADING : {}", CurrentScene);
    Engine& engine = *Engine::Current();
    const int mine = ++generation;
    loading = CurrentScene;
    engine.LoadScene(CurrentScene, false, *this, [this, mine](Node* scene) { Loaded(mine, scene); });
    // The boot scene is built in: nothing is waited for before the old one goes.
    if (CurrentScene == PreLaunchScene) UnloadOldScene();
}

void SceneManager::Loaded(int mine, Node* scene) {
    Engine& engine = *Engine::Current();
    if (mine != generation) {
        // A later switch took this one's place while it loaded.
        if (scene) engine.UnloadScene(*scene);
        return;
    }
    loading.clear();
    if (!scene) return;
    Log::Debug("SCENE LOADED : {}", CurrentScene);
    if (CurrentScene != PreLaunchScene) UnloadOldScene();
    oldSceneInstance = scene;
    shownScene = CurrentScene;
}

void SceneManager::UnloadOldScene() {
    Log::Debug("SCENE UNLOADING : {}", oldScene);
    Engine& engine = *Engine::Current();
    if (Node* shown = oldSceneInstance.Get()) {
        engine.UnloadScene(*shown);
        oldSceneInstance = nullptr;
        return;
    }
    for (Node* scene : engine.Scenes())
        if (scene->Name() == PreLaunchScene) engine.UnloadScene(*scene);
}

}  // namespace qv
