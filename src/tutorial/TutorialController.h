#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "frame/QVConstants.h"
#include "menu/MenuTutorial.h"

namespace qv {

class GameController;
class Group;
class Layer;
class MainPageController;
class MatchData;
class Node;
class QVArena;
class TutorialData;
class TutorialPopup;

/// Leads a new player through the tutorial: each frame it asks the player store for the first step not yet done,
/// tests that step's trigger in the menu or in the running match, and when it holds shows the overlay for it. The
/// overlay's handlers apply the step, mark it done and free the controller for the next. It removes itself once
/// every step is done. Steps follow one another strictly: a step is active from its trigger until its handler ran.
class TutorialController : public MenuTutorial {
public:
    /// Where the overlays are made; mask positions and act points are in its coordinates.
    Ref<Node> TutorialContainer;
    /// The tutorial's own input and drawing layer, shown over the menu and over a match.
    Ref<Group> MenuInput;
    Ref<Layer> MainLayer;

    void SetData(MainSceneController& scene) override;
    void GameStarted(GameController& page) override;
    void GameEnded() override;

    void Start() override;
    void Update(float seconds) override;
    void OnPause(bool paused) override;

    /// Tests the next step's trigger and starts the step when it holds.
    void CheckNext();
    void ShowPlay(Callback onComplete, Callback onSkip, std::string localKey);
    void ShowIngameInfo(Callback onComplete, Callback onSkip);
    void ShowGoalCelebrationInfo(std::string msgKey, Callback onComplete, Callback onSkip);
    void UseBoosterCannon();
    void ShowIngameTutorialsEndedMsg(Callback onActDone);
    void ShowIngameLastInfo(Callback onComplete, Callback onSkip);
    /// A message that closes itself after 4 s while the match goes on.
    void ShowIngameTimedMsg(std::string msgKey, Callback onComplete, Callback onSkip);
    /// The angle, in radians, of the bar at `ballReflectPos` that sends a ball arriving there towards `target`.
    static float GetBlockAngle(const MatchData& m, Vec2 ballReflectPos, Vec2 target);

    bool IsActive() const { return active; }
    bool IsInited() const { return inited; }
    bool IsGameOpen() const { return gameOpen; }

private:
    struct BarStep;

    /// Makes an overlay under the container and hands it to `onComplete`; when none can be made, `onMissing` skips
    /// the step instead.
    void InstantiatePopup(std::function<void(TutorialPopup&)> onComplete, Callback onMissing);
    void ToggleMenuLayer(bool on);
    void Complete(QVConstants::TutorialType type);
    void Dispatch(QVConstants::TutorialType type);
    /// Skips a step whose overlay could not be made: marked done, the match goes on.
    Callback SkipStep(QVConstants::TutorialType type);

    // The menu steps.
    void ShowWelcome();
    // The in-match steps.
    /// Brings a match that picks the tutorial up half-way to where the step before left it.
    void PrepareMatch();
    void StartBarStep(QVConstants::TutorialType type);
    void FillBarStep(const std::shared_ptr<BarStep>& step, TutorialPopup& popup);
    void ShowPowerBar();
    void ShowBoosterPanel();
    void EndIngameTutorial();
    void Script(bool shouldDraw, bool shouldHit, Vec2 target, float blockLengthRate);
    /// The opponent's orders as the step before `type` left them.
    void ScriptBefore(QVConstants::TutorialType type);
    void PauseGame();
    void ResumeGame();
    /// Drops overlays left over from a step that can no longer finish.
    void ClearOverlays();

    bool MenuGuard() const;
    bool MessageGuard() const;
    MatchData* Match() const;
    QVArena* Arena() const;
    /// A screen point in the container's coordinates.
    Vec2 ToContainer(Vec2 screen) const;
    /// The container rectangle that `target` covers on screen.
    void MaskOver(const Node& target, TutorialData& data) const;

    Ref<MainSceneController> msc;
    Ref<MainPageController> mainPage;
    Ref<GameController> gameController;
    bool inited = false;
    bool active = false;
    bool gameOpen = false;
    bool initedBeforePause = false;
    /// The match page that has been brought up to the tutorial's state.
    Ref<GameController> preparedPage;
    int speedUpCount = 0;
    bool scoreWithoutHelp = false;
};

/// Enters the overlay under its asset key, builds the tutorial into every main scene and tells the match rules
/// whether a match is part of the tutorial.
void RegisterTutorialLayouts(class Layouts& layouts);

}  // namespace qv
