#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "frame/QVSingleton.h"

namespace qv {

/// Switches between the boot scene "PreLaunch", the launch scene "LaunchScene" and the main scene "MainScene". The
/// next scene is built beside the shown one, which goes only once the new one stands, so the screen never goes
/// blank. Asking again for the scene that is loading joins that load; asking for another one while a load is under
/// way supersedes it, and the superseded scene is taken down as soon as it stands. Main thread only.
class SceneManager : public QVSingleton<SceneManager> {
public:
    static constexpr const char* PreLaunchScene = "PreLaunch";
    static constexpr const char* LaunchScene = "LaunchScene";
    static constexpr const char* MainScene = "MainScene";

    /// The scene switched to last.
    std::string CurrentScene = PreLaunchScene;

    /// The first call switches to the launch scene; later calls do nothing.
    void WakeUp();
    /// A scene that fails to load leaves the shown one in place; nothing retries.
    void GotoScene(std::string name);
    void GotoLaunchScene() { GotoScene(LaunchScene); }
    void GotoMainScene() { GotoScene(MainScene); }
    void GotoPreLaunchScene() { GotoScene(PreLaunchScene); }

    /// The scene being loaded, or empty.
    const std::string& Loading() const { return loading; }

private:
    void Loaded(int generation, Node* scene);
    void UnloadOldScene();

    std::string oldScene;
    /// The name of the scene on screen, which a failed load leaves in place.
    std::string shownScene = PreLaunchScene;
    /// The scene on screen that this service loaded; null while the boot scene shows.
    Ref<Node> oldSceneInstance;
    std::string loading;
    int generation = 0;
    bool inited = false;
};

}  // namespace qv
