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
#include "kit/Texts.h"
#include "menu/MainPageController.h"
#include "menu/MenuTutorial.h"
#include "menu/QVPageView.h"
#include "model/MatchData.h"
#include "model/PostMatchData.h"
#include "model/UserDataManager.h"
#include "net/NetworkManager.h"
#include "popups/GameEndPopup/GameEndPopup.h"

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
    if (!shown) {
        menuArt.Release();
    } else if (!menuArt.Holds()) {
        menuArt = SpriteStore::Instance().Lease(MenuArt);
    }
}

void MainSceneController::OpponentFound(const Notification& notification) {
    const auto* match = std::any_cast<std::shared_ptr<MatchData>>(&notification.Data);
    if (!match || !*match) return;
    matchAnswered = true;
    preMatchTimeout.Cancel();
    TakeDown(gamePage.Get());
    gamePage = nullptr;
    if (SoundManager* sound = SoundManager::Instance()) {
        sound->StopMainThemeMusic();
        sound->PlayMatchFound();
        sound->PreloadMatchSounds();
    }
    UserDataManager* store = UserDataManager::Instance();
    if (store && !store->IsAllIngameTutorialsCompleted()) {
        (*match)->P1.SelectedBoosters = {-1, -1};
        (*match)->P2.Nickname = ExtensionMethods::ToQVUpper(kit::Localized("trainer"));
    }
    if (Searching()) {
        FindMatchPopup->OnMatchCreated(**match);
    } else {
        // An answer after the search gave up: the fee is paid, so its match is played, straight from the menu. The
        // menu stays in sight while the match loads under it, but a tap on it must not start another search.
        if (PageView) PageView->SetEnabled(false);
        if (MenuInput) MenuInput->interactable = false;
        CloseMenus();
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
            After(*this, HandOverDelay, [this] {
                if (!gamePage) return;
                handedOver = true;
                SetMenuShown(false);
            });
        },
        false);
}

void MainSceneController::OnGameEnd(MatchData& matchData, std::shared_ptr<PostMatchData> pm) {
    handedOver = false;
    SetMenuShown(true);
    // A match that ends without the server's result (no answer, no arena) has no result to show: the page has said
    // so, and the player goes straight back to the menu.
    if (!pm) return BackFromGame(false);
    // The record belongs to the match page, which stays until the end screen lets the player go.
    MatchData* match = &matchData;
    After(*this, EndScreenDelay, [this, match, pm] {
        InstantiateAddressable(QVGameEndPopup::AssetKey, Popups.Get(), [this, match, pm](Node& node) {
            auto* popup = node.Get<QVGameEndPopup>();
            auto* page = gamePage.Get();
            if (!popup) return;
            if (!page) {
                node.Destroy();
                return;
            }
            page->SetGameEndPopup(popup);
            popup->Init(*match, *pm, WhileAlive(*this, [this](bool rematch) { BackFromGame(rematch); }), ItemSprites());
        });
    });
}

void MainSceneController::BackFromGame(bool rematch) {
    if (auto* page = gamePage.Get()) page->SetGameEndPopup(nullptr);
    TakeDown(gamePage.Get());
    gamePage = nullptr;
    matchCreated = false;
    handedOver = false;
    // The search screen stays in the scene: it lets go of the last opponent until the next search.
    if (FindMatchPopup) {
        FindMatchPopup->Reset();
        FindMatchPopup->ResetObjects();
    }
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
