#pragma once

#include <functional>

#include "frame/QVBaseBehaviour.h"

namespace qv {

class GameController;
class MainSceneController;
class Node;

/// The tutorial that runs over the main scene. The main scene tells it when its menus have opened and when a match
/// page has taken over or gone again; the tutorial, which is built after the menu, fills it in.
class MenuTutorial : public QVBaseBehaviour {
public:
    /// Builds the tutorial into the main scene's `canvas` and hands it to `scene`; unset, there is none.
    static std::function<void(Node& canvas, MainSceneController& scene)> Build;

    /// The menus have opened: at start, after a cancelled search and back from a match.
    virtual void SetData(MainSceneController& scene) = 0;
    /// The match page has taken the screen from the menu.
    virtual void GameStarted(GameController& page) = 0;
    /// The match page is being taken down.
    virtual void GameEnded() = 0;
};

}  // namespace qv
