/*
 * Runs the tutorial one step at a time over the menu and the match. Update looks up the next step
 * in the store while none is active, and Dispatch starts it if its conditions hold; otherwise a
 * later frame tries again. The end callbacks mark a step as done and clear `active`, which lets
 * the following one start. SetData, GameStarted, GameEnded and OnPause tell the controller whether
 * the menu, a match or a pause is current. Once all steps are done the node destroys itself.
 */
#include "tutorial/TutorialController.h"

#include <algorithm>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"
#include "frame/ExtensionMethods.h"
#include "frame/QVLocalizationManager.h"
#include "menu/MainPageController.h"
#include "menu/MainSceneController.h"
#include "model/TutorialData.h"
#include "model/UserDataManager.h"
#include "sim/MatchHelper.h"
#include "tutorial/TutorialPopup.h"

namespace qv {
namespace {

using QVConstants::TutorialType;

UserDataManager* Store() {
    return UserDataManager::Instance();
}

/// Whether the store counts `type` as done.
bool Done(const UserDataManager& store, TutorialType type) {
    const auto& done = store.CompletedTutorials();
    return std::find(done.begin(), done.end(), static_cast<int>(type)) != done.end();
}

/// Every in-match step that teaches is done: only the closing message may be left, and the match is the player's.
bool TeachingDone() {
    // A missing store gives true here and false in TutorialKickOffs below, so both hooks treat the
    // match as one without a tutorial.
    UserDataManager* store = Store();
    if (!store || store->IsAllIngameTutorialsCompleted()) return true;
    return std::all_of(
        QVConstants::ALL_INGAME_TUTORIALS.begin(), QVConstants::ALL_INGAME_TUTORIALS.end(),
        [store](TutorialType type) { return type == TutorialType::ingame_last_info || Done(*store, type); });
}

}  // namespace

void TutorialController::SetData(MainSceneController& scene) {
    msc = Ref<MainSceneController>(&scene);
    mainPage = scene.MainPage;
    inited = true;
    active = false;
    gameOpen = false;
    gameController = nullptr;
    // An overlay still on screen belongs to a step that the menu's return has cut short.
    ClearOverlays();
    ToggleMenuLayer(true);
}

void TutorialController::GameStarted(GameController& page) {
    gameOpen = true;
    gameController = Ref<GameController>(&page);
}

// A step still running is dropped without Complete, so the store is not told that it was done.
void TutorialController::GameEnded() {
    gameOpen = false;
    gameController = nullptr;
    if (active) {
        ClearOverlays();
        active = false;
    }
}

void TutorialController::OnPause(bool paused) {
    if (paused) {
        // A second pause finds `inited` already false; the remembered value is kept by the second
        // operand, so one resume is enough after two pauses.
        initedBeforePause = inited || initedBeforePause;
        inited = false;
    } else if (initedBeforePause) {
        // The match that is resumed, or the menu, goes on where it was.
        inited = true;
        initedBeforePause = false;
    }
}

void TutorialController::Start() {
    // A player who has done every step meets no tutorial: the menu then opens as it would without one.
    if (UserDataManager* store = Store(); store && store->IsAllTutorialsCompleted()) GetNode().Destroy();
}

void TutorialController::Update(float) {
    if (!inited || active) return;
    UserDataManager* store = Store();
    if (!store) return;
    // The last step may have been completed since Start, so the test is repeated here.
    if (store->IsAllTutorialsCompleted()) {
        GetNode().Destroy();
        return;
    }
    CheckNext();
}

void TutorialController::CheckNext() {
    UserDataManager* store = Store();
    if (!store || store->IsAllTutorialsCompleted()) return;
    const TutorialType type = store->GetNextTutorial();
    if (gameOpen) PrepareMatch();
    Dispatch(type);
}

// May be called twice for one step: a step already in the store, or none, is passed over.
void TutorialController::Complete(TutorialType type) {
    UserDataManager* store = Store();
    if (store && type != TutorialType::none && !Done(*store, type)) store->CompleteTutorial(type);
}

// Makes the way out for a step without an overlay. Completing it keeps Update from trying the same
// step again and again, and ResumeGame lets a match go on that was paused for it.
Callback TutorialController::SkipStep(TutorialType type) {
    return [this, type] {
        Log::Warning("The tutorial overlay could not be made; step {} is skipped", static_cast<int>(type));
        Complete(type);
        ResumeGame();
        if (gameOpen) ToggleMenuLayer(false);
        active = false;
    };
}

// Loads the overlay and reports through callbacks: onComplete gets a popup that is in place,
// onMissing runs when the container, the node or its TutorialPopup is absent. A node without the
// popup is destroyed first, so it does not stay on screen.
void TutorialController::InstantiatePopup(std::function<void(TutorialPopup&)> onComplete, Callback onMissing) {
    if (msc) msc->ShowMainLoadingLayout();
    if (!TutorialContainer) return onMissing();
    GetLayouts().Load(TutorialPopup::AssetKey, *TutorialContainer, *this,
                      [this, onComplete = std::move(onComplete), onMissing = std::move(onMissing)](Node* node) {
                          if (msc) msc->HideMainLoadingLayout();
                          TutorialPopup* popup = node ? node->Get<TutorialPopup>() : nullptr;
                          if (!popup) {
                              if (node) node->Destroy();
                              return onMissing();
                          }
                          node->SetPosition({0, 0});
                          onComplete(*popup);
                      });
}

void TutorialController::ToggleMenuLayer(bool on) {
    if (MenuInput) MenuInput->interactable = on;
    if (MainLayer) MainLayer->SetEnabled(on);
}

void TutorialController::ClearOverlays() {
    if (!TutorialContainer) return;
    // Other children of the container stay, and an overlay already on its way out is not destroyed
    // twice.
    for (const auto& child : TutorialContainer->Children())
        if (child->Get<TutorialPopup>() && !child->IsDestroying()) child->Destroy();
}

bool TutorialController::MenuGuard() const {
    // No popup open and no search on screen.
    return !gameOpen && msc && !msc->AnyPopupOpen();
}

// A failed guard makes ShowIngameTimedMsg return before it sets `active`, so the message waits and
// is tried again in a later frame.
bool TutorialController::MessageGuard() const {
    // No popup over the match, and the search screen gone.
    return gameOpen && msc && !msc->AnyPopupOpen();
}

MatchData* TutorialController::Match() const {
    QVArena* arena = Arena();
    return arena ? arena->GetMatchData() : nullptr;
}

QVArena* TutorialController::Arena() const {
    return gameController ? gameController->GetArena() : nullptr;
}

Vec2 TutorialController::ToContainer(Vec2 screen) const {
    return TutorialContainer ? TutorialContainer->ToLocal(screen) : screen;
}

// Turns two opposite corners into container coordinates and takes their centre and extent. They
// may come out in swapped order, hence the absolute value: corners (100, 300) and (200, 250) give
// the centre (150, 275) and the size (100, 50).
void TutorialController::MaskOver(const Node& target, TutorialData& data) const {
    const Rect local = target.LocalRect();
    const Vec2 a = ToContainer(target.ToScreen(local.Min()));
    const Vec2 b = ToContainer(target.ToScreen(local.Max()));
    data.MaskPos = (a + b) / 2.0f;
    data.MaskSize = glm::abs(b - a);
}

void TutorialController::PauseGame() {
    if (gameController) gameController->PauseGame();
}

void TutorialController::ResumeGame() {
    if (gameController) gameController->ResumeGame();
}

void TutorialController::Dispatch(TutorialType type) {
    // Makes the end callback for a message step. The step is captured by value because the
    // callback can run after Dispatch has returned.
    const auto message = [this](TutorialType step) {
        return [this, step] {
            ToggleMenuLayer(false);
            Complete(step);
            active = false;
        };
    };
    switch (type) {
        case TutorialType::welcome:
            if (MenuGuard()) ShowWelcome();
            break;
        case TutorialType::click_play:
            // Both ways out complete the step, but the first one alone also opens the battle.
            ShowPlay(
                [this] {
                    Complete(TutorialType::click_play);
                    if (mainPage) mainPage->BattleClicked();
                    active = false;
                },
                [this] {
                    Complete(TutorialType::click_play);
                    active = false;
                },
                "tutorial_play");
            break;
        case TutorialType::ingame_info:
            ShowIngameInfo(
                [this] {
                    ToggleMenuLayer(false);
                    ResumeGame();
                    Complete(TutorialType::ingame_info);
                    ScriptBefore(TutorialType::draw_line);
                    active = false;
                },
                {});
            break;
        case TutorialType::draw_line:
        case TutorialType::draw_shor_line:
        case TutorialType::curved_ball_left:
        case TutorialType::show_my_power_ball: StartBarStep(type); break;
        case TutorialType::goal_celebration:
            ShowGoalCelebrationInfo("tutorial_goal_celebration", message(type), {});
            break;
        case TutorialType::curved_ball_wow:
            ShowGoalCelebrationInfo("tutorial_curved_ball_wow", message(type), {});
            break;
        case TutorialType::show_my_power_bar: ShowPowerBar(); break;
        case TutorialType::show_booster_panel: ShowBoosterPanel(); break;
        case TutorialType::use_booster_cannon: UseBoosterCannon(); break;
        case TutorialType::ingame_last_info: {
            // Both callbacks of the closing message are this one, so either way the arena, if
            // there is one, goes on to PostMatch.
            const auto end = [this] {
                Complete(TutorialType::ingame_last_info);
                if (QVArena* arena = Arena()) arena->PostMatch();
                active = false;
            };
            ShowIngameLastInfo(end, end);
            break;
        }
        default: break;
    }
}

void TutorialController::ShowIngameTimedMsg(std::string msgKey, Callback onComplete, Callback onSkip) {
    if (!MessageGuard()) return;
    // Set before the load starts, because the overlay may arrive in a later frame and Update would
    // otherwise start the step again.
    active = true;
    ToggleMenuLayer(true);
    const std::string text = ExtensionMethods::ToQVUpper(QVLocalizationManager::Instance()->GetLocalizedValue(msgKey));
    // Copied before onComplete is moved into the popup callback. If the overlay cannot be made,
    // the step then ends as if its time had run out.
    Callback fallback = onComplete;
    InstantiatePopup(
        [text, onComplete = std::move(onComplete), onSkip = std::move(onSkip)](TutorialPopup& popup) {
            TutorialData data;
            data.MaskType = QVConstants::TutorialMaskType::none;
            data.ActionType = QVConstants::TutorialActionType::time;
            data.Message = text;
            data.OnActDone = onComplete;
            data.OnSkip = onSkip;
            popup.SetData(std::move(data));
        },
        std::move(fallback));
}

void RegisterTutorialLayouts(Layouts& layouts) {
    layouts.Register(TutorialPopup::AssetKey, BuildTutorialPopup);
    MatchHelper::AllIngameTutorialsCompleted = TeachingDone;
    MatchHelper::TutorialKickOffs = [] {
        const UserDataManager* store = Store();
        return store && !store->IsAllIngameTutorialsCompleted();
    };
    MenuTutorial::Build = [](Node& canvas, MainSceneController& scene) {
        // One node serves as overlay container, input group and layer, so ToggleMenuLayer switches
        // the input and the layer of this node, and ClearOverlays searches its children.
        Node& node = canvas.AddChild("TutorialContainer");
        node.Stretch();
        auto& controller = node.Add<TutorialController>();
        controller.TutorialContainer = Ref<Node>(&node);
        controller.MenuInput = Ref<Group>(&node.Add<Group>());
        controller.MainLayer = Ref<Layer>(&node.Add<Layer>());
        scene.TController = Ref<MenuTutorial>(&controller);
    };
}

}  // namespace qv
