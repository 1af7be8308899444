/*
 * Runs the search for an opponent, from the start button to the match request, and returns the
 * menu when the search fails. SearchStarted asks PreMatch for an arena, enough coins and a booster
 * choice; if that succeeds, a timer calls SendPreMatch after a short wait. matchCreated marks a
 * request that is out and matchAnswered one that has its reply, and the timeout and the alert
 * handler read both to decide whether a failure still matters. PreMatchFailed clears the first
 * flag before SearchEnded, which refuses to close a search whose request is out.
 */
#include "menu/MainSceneController.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "menu/MainPageController.h"
#include "menu/QVPageView.h"
#include "model/ArenasData.h"
#include "model/GroupParams.h"
#include "model/QVAlertData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "net/NetTexts.h"
#include "net/WSAPI.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"

namespace qv {
namespace {

using QVConstants::AlertActionType;
using QVConstants::AlertType;
using QVConstants::NotifType;

// Takes a pointer to a SoundManager method, so each call names the sound while the null check on
// the manager stays here.
void Sound(void (SoundManager::*play)()) {
    if (SoundManager* sound = SoundManager::Instance()) (sound->*play)();
}

/// The arena of the next match; a player who can afford none searches in arena 1.
const QVArenaData* SearchArena(UserDataManager& store) {
    // The result points into the store's own arena list and is null when the arenas, the profile
    // or the matching id is missing. Callers use it at once and do not keep it.
    const ArenasData* arenas = store.Arenas();
    const QVProfile* p = store.Profile();
    if (!arenas || !p) return nullptr;
    const int id = p->CurrentArena > 0 ? p->CurrentArena : 1;
    const auto found =
        std::find_if(arenas->Arenas.begin(), arenas->Arenas.end(), [id](const QVArenaData& a) { return a.Id == id; });
    return found == arenas->Arenas.end() ? nullptr : &*found;
}

bool OffersPicker(UserDataManager& store) {
    // Dereferenced without a check: the profile must exist. PreMatch ensures this by calling only
    // after SearchArena has found an arena, which needs a profile.
    const QVProfile& p = *store.Profile();
    const GroupParams* group = store.GroupParams();
    if (!p.CanShowBoosterSelect || !store.IsAllTutorialsCompleted() || (group && group->AutoBoosterSelect))
        return false;
    const QVAllItemsData* items = store.Items();
    if (!items) return false;
    // One owned booster that is not selected yet is enough. With two of booster 5 in the inventory
    // and only booster 6 selected the answer is true; once 5 is selected as well, it is false.
    return std::any_of(p.Inventory.begin(), p.Inventory.end(), [&](const InventoryItem& entry) {
        if (entry.Count <= 0) return false;
        if (std::find(p.SelectedBoosters.begin(), p.SelectedBoosters.end(), entry.ItemId) != p.SelectedBoosters.end())
            return false;
        const auto item = std::find_if(items->Items.begin(), items->Items.end(),
                                       [&](const QVItemData& i) { return i.Id == entry.ItemId; });
        return item != items->Items.end() && item->ItemType == QVConstants::ItemType::booster;
    });
}

}  // namespace

// Entry of the search, also called back by the booster picker. Swiping is locked and the menus
// close only after PreMatch has accepted, so a refusal leaves the menu usable.
void MainSceneController::SearchStarted() {
    Sound(&SoundManager::StopMainThemeMusic);
    if (!PreMatch()) {
        // The menu stays in front, so it keeps swiping, also after a rematch that stopped here.
        if (PageView) PageView->SetEnabled(true);
        return;
    }
    if (PageView) PageView->SetEnabled(false);
    CloseMenus();
    if (!FindMatchPopup) return;
    // The page and the picker are hidden in the callback from StartSearch, not before it, so they
    // stay in place until the search screen reports back.
    FindMatchPopup->StartSearch([this] {
        Sound(&SoundManager::PlayFindingOpponent);
        if (PageView) PageView->GetNode().SetActive(false);
        if (auto* picker = prematchBoosterPopup.Get()) picker->Hide();
    });
}

bool MainSceneController::PreMatch() {
    // An earlier countdown is stopped before anything else, so two starts cannot send two
    // requests.
    singlePreMatchTween.Cancel();
    UserDataManager* store = UserDataManager::Instance();
    const QVArenaData* arena = store ? SearchArena(*store) : nullptr;
    if (!arena) return false;
    if (store->Profile()->Coin < arena->Bet) {
        NotificationCenter::Post(
            this, NotifType::ShowAlertPopup,
            QVAlertData(AlertType::attention, kit::Localized("not_enough_coin"), AlertActionType::go_shop, [] {
                NotificationCenter::Post(
                    nullptr, NotifType::NavigateToMenu,
                    std::vector<int>{static_cast<int>(QVConstants::NavigationType::shop_coin_section)});
            }));
        return false;
    }
    if (OffersPicker(*store)) {
        ShowPrematchBoosterPopup();
        // False means that no search is running yet, not that it failed: the picker calls
        // SearchStarted when it is done.
        return false;
    }
    float delay = 2;
    // The wait is 2 seconds until the in-game tutorials are completed. After that, a draw below
    // 0.9 gives 3 to 6 seconds and the rest 6 to 10, so long waits are rare.
    if (store->IsAllIngameTutorialsCompleted())
        delay = Random::Value() < 0.9f ? Random::Range(3.0f, 6.0f) : Random::Range(6.0f, 10.0f);
    singlePreMatchTween = After(*this, Seconds(delay), [this] { SendPreMatch(); });
    if (FindMatchPopup) FindMatchPopup->UpdateArenaData(*arena);
    return true;
}

void MainSceneController::SendPreMatch() {
    // The flags are reset before the request goes out, so a quick reply is judged against this
    // search and not the previous one.
    matchCreated = true;
    matchAnswered = false;
    preMatchAlerted = false;
    if (FindMatchPopup) FindMatchPopup->CloseCancelButton();
    // The arena may have changed during the wait; the request takes the one chosen now.
    UserDataManager* store = UserDataManager::Instance();
    const QVArenaData* arena = store ? SearchArena(*store) : nullptr;
    // If the socket or the arena is missing nothing is sent, and the timeout below then ends the
    // search.
    if (WSAPI* ws = WSAPI::Instance(); ws && arena) ws->PreMatch(arena->Id);
    // The screen has no way back once the request is out: a refusal or silence must not hold it for ever.
    preMatchTimeout.Cancel();
    preMatchTimeout = After(*this, PreMatchWait, [this] {
        if (matchCreated && !matchAnswered) PreMatchFailed();
    });
}

void MainSceneController::PreMatchFailed() {
    preMatchTimeout.Cancel();
    // Skipped when the server's own alert is already on its way, so the player sees one
    // explanation.
    if (!preMatchAlerted) NotificationCenter::Post(this, NotifType::ShowAlertPopup, NetTexts::UnknownErrorAlert());
    matchCreated = false;
    SearchEnded();
}

void MainSceneController::SearchEnded() {
    // A search whose request is out cannot be cancelled from here; PreMatchFailed lowers the flag
    // first.
    if (matchCreated) return;
    if (PageView) PageView->GetNode().SetActive(true);
    if (FindMatchPopup) FindMatchPopup->CancelSearchOpp();
    Sound(&SoundManager::PlayMainThemeMusic);
    singlePreMatchTween.Cancel();
    if (PageView) PageView->SetEnabled(true);
    OpenMenus();
}

}  // namespace qv
