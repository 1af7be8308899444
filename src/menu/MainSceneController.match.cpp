#include "menu/MainSceneController.h"

#include <memory>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "frame/ExtensionMethods.h"
#include "frame/Notification.h"
#include "frame/QVPopupBase.h"
#include "frame/SoundManager.h"
#include "menu/MainPageController.h"
#include "menu/MenuTutorial.h"
#include "menu/QVPageView.h"
#include "menu/widgets/MenuTexts.h"
#include "model/MatchData.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "net/NetworkManager.h"

namespace qv {
namespace {

void TakeDown(GameController* page) {
    if (!page) return;
    Node& node = page->GetNode();
    if (!GetLayouts().Release(node) && !node.IsDestroying()) node.Destroy();
}

}  // namespace

void MainSceneController::SetMenuShown(bool shown) {
    if (MenuInput) MenuInput->interactable = shown;
    if (MainLayer) MainLayer->SetEnabled(shown);
}

void MainSceneController::OpponentFound(const Notification& notification) {
    const auto* match = std::any_cast<std::shared_ptr<MatchData>>(&notification.Data);
    if (!match || !*match) return;
    matchAnswered = true;
    TakeDown(gamePage.Get());
    gamePage = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopMainThemeMusic();
        sound->PlayMatchFound();
    }
    UserDataManager* store = UserDataManager::Instance();
    if (store && !store->IsAllIngameTutorialsCompleted()) {
        (*match)->P1.SelectedBoosters = {-1, -1};
        (*match)->P2.Nickname = ExtensionMethods::ToQVUpper(menu::Localized("trainer"));
    }
    Node* root = GetNode().Parent();
    InstantiateAddressable(
        GamePageKey, root ? root : &GetNode(),
        [this](Node& node) {
            auto* page = node.Get<GameController>();
            if (!page) return;
            gamePage = Ref<GameController>(page);
            page->SetData(WhileAlive(*this, [this](MatchData& m,
                                                   std::shared_ptr<PostMatchData> pm) { OnGameEnd(m, std::move(pm)); }),
                          safeArea);
            node.SetAsFirstSibling();
            // The tutorial takes the match over when the menu steps aside.
            After(*this, HandOverDelay, [this] {
                if (TController && gamePage) TController->GameStarted(*gamePage);
            });
            if (NetworkManager* watch = NetworkManager::Instance()) watch->SetControl(false);
            After(*this, HandOverDelay, [this] { SetMenuShown(false); });
        },
        false);
}

void MainSceneController::OnGameEnd(MatchData&, std::shared_ptr<PostMatchData> pm) {
    SetMenuShown(true);
    // The record stays with the store as its last match; the end screen reads both.
    lastResult = std::move(pm);
    After(*this, EndScreenDelay, [this] {
        InstantiateAddressable("GameEndPopup", Popups.Get(), [](Node& node) {
            if (auto* popup = node.Get<QVPopupBase>()) popup->Show();
        });
    });
}

void MainSceneController::BackFromGame(bool rematch) {
    TakeDown(gamePage.Get());
    gamePage = nullptr;
    matchCreated = false;
    FindMatchOpen = false;
    SetMenuShown(true);
    if (PageView) PageView->GetNode().SetActive(true);
    if (TController) TController->GameEnded();
    OpenMenus();
    if (rematch) {
        if (MainPage) MainPage->BattleClicked();
        return;
    }
    if (PageView) PageView->SetEnabled(true);
    RedrawInventory();
    RedrawShop();
    RedrawMain();
}

void MainSceneController::OnPause(bool paused) {
    if (!paused || !gamePage) return;
    gamePage->PauseGame();
    pausedAt = QVConstants::GetEpochTimeSec();
}

void MainSceneController::ResumeOrRetreat() {
    UserDataManager* store = UserDataManager::Instance();
    const bool tutorialDone = store && store->IsAllIngameTutorialsCompleted();
    if (QVConstants::GetEpochTimeSec() - pausedAt > ResumeWithin.count() && tutorialDone) {
        if (QVArena* arena = gamePage->GetArena()) arena->RetreatGame();
    } else {
        gamePage->ResumeGame();
    }
}

}  // namespace qv
