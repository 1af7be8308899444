/*
 * Brings the menu up and decides what the player meets on entering it. Awake parks the footer and
 * subscribes, Start fills the pages and schedules OpenMenus, and the end of the footer's slide
 * runs EnterMenu. That step picks between tutorial, arena focus, league, daily bonus and campaign,
 * then uses up the rewards and league coins that the last match left in the UserDataManager.
 * Update feeds the back key, which steps out of popups and pages before it offers to quit.
 */
#include "menu/MainSceneController.h"

#include <algorithm>

#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerRouter.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVPopupBase.h"
#include "frame/QVScreenScaler.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "menu/MainPageController.h"
#include "menu/MenuTutorial.h"
#include "menu/QVFooter.h"
#include "menu/QVPageView.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/widgets/MainMenuHeader.h"
#include "model/GroupParams.h"
#include "model/QVAlertData.h"
#include "model/QVAllItemsData.h"
#include "model/QVProfile.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/PNManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::NotifType;
constexpr Seconds FooterSlide = 0.5s;

// May be null, so callers test it before reading the profile or items.
UserDataManager* Store() {
    return UserDataManager::Instance();
}

}  // namespace

void MainSceneController::Awake() {
    // The bottom notch pushes the hidden position further down: with a notch of 30 the footer
    // waits at -250. CloseMenus slides it back to this same height.
    footerFirstPos = FooterHiddenY - QVScreenScaler::NOTCH_BOT;
    safeArea = QVScreenScaler::SAFE_AREA;
    if (Footer) Footer->GetNode().SetY(footerFirstPos);
    SubscribeAll();
}

void MainSceneController::Start() {
    menuArt = SpriteStore::Instance().Lease(MenuArt);
    if (MainPage) {
        MainPage->Init(ArenaSprites, ArenaObstacleSprites, BarSkins, WhileAlive(*this, [this] { SearchStarted(); }));
        MainPage->UpdateUI();
    }
    if (ShopPage) ShopPage->SetData(CurrencySprites(), ItemSprites(), BoxSprites(), SkinTemplates());
    if (FindMatchPopup) FindMatchPopup->Init(ItemSprites(), BarSkins, WhileAlive(*this, [this] { SearchEnded(); }));
    RedrawInventory();
    RedrawShop();
    UpdateBadges();
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMainThemeMusic();
    if (PopupBack) PopupBack->SetOpacity(0).SetActive(false);
    // The footer starts moving half a second from here and slides for another half, so EnterMenu
    // runs about one second after Start.
    After(*this, MenuOpenDelay, [this] { OpenMenus(); });
}

void MainSceneController::OpenMenus() {
    const QVProfile* p = Store() ? Store()->Profile() : nullptr;
    if (p && p->VideoPromo)
        if (AdManager* ads = AdManager::Instance()) ads->LoadVideo();
    // Both tweens move the same node's Y, so the closing one has to stop before the opening one
    // starts. Without a footer there is no slide to end, and EnterMenu is not reached from here.
    footerCloseTween.Cancel();
    if (!Footer) return;
    footerOpenTween =
        Animate(Footer->GetNode(), *this).LocalY(0, FooterSlide).Ease(OutQuint).Then([this] { EnterMenu(); });
}

void MainSceneController::CloseMenus() {
    footerOpenTween.Cancel();
    if (Footer) footerCloseTween = Animate(Footer->GetNode(), *this).LocalY(footerFirstPos, FooterSlide).Ease(OutQuint);
}

void MainSceneController::EnterMenu() {
    UserDataManager* store = Store();
    QVProfile* p = store ? store->Profile() : nullptr;
    if (!p) return;
    // Asked before the tutorial test, so it runs with a tutorial too. A true answer skips the
    // league and bonus branch below; the campaign check travels along as the callback.
    const bool focused =
        MainPage && MainPage->CheckLastUnlockedArenaId(WhileAlive(*this, [this] { CheckForCampaigns(); }));
    // While the tutorial runs, it has the player's attention: no league, bonus or offer comes in its way.
    if (TController) {
        TController->SetData(*this);
    } else if (!focused) {
        if (store->LastLeagueId() < p->League) {
            ShowLeagueDetails(1);
        } else {
            // This also lowers the stored league: stored 4 with a profile at 3 becomes 3, so a
            // later return to 4 counts as a promotion again.
            store->SetLastLeagueId(p->League);
            if (p->DBData.CanClaim)
                ShowDailyBonusPopup();
            else
                CheckForCampaigns();
        }
    }
    if (PNManager* reminders = PNManager::Instance()) reminders->OnMainSceneActive();
    if (store->LastMatchRewards && !store->LastMatchRewards->empty()) {
        const Vec2 from = MainPage && MainPage->BattleActive ? MainPage->BattleActive->WorldPosition() : Vec2{};
        NotificationCenter::Post(this, NotifType::UpdateHeaderWithAnim,
                                 RewardsAnimData(from, *store->LastMatchRewards, QVConstants::HeaderType::main_page));
        if (store->CanShowAppRatePopup()) ShowRatePopup();
        // Cleared only after the post above has used the list, so that the next menu entry does
        // not play the same rewards again.
        store->LastMatchRewards.reset();
    }
    if (store->LeagueData) {
        // The delta goes either to the rank popup or straight into the player's league entry,
        // never to both here. It is zeroed afterwards, so reopening the menu cannot add it twice.
        const int delta = store->LeagueDeltaCoin;
        auto& league = store->LeagueData->UserLeague;
        // A rise that cannot be shown yet, while the tutorial runs, is still counted.
        if (league.IsRankIncreased(p->UId, delta) && store->IsAllTutorialsCompleted())
            ShowLeagueRankUpdatePopup(delta);
        else
            league.IncDeltaCoin(p->UId, delta);
        store->LeagueDeltaCoin = 0;
        store->LeagueData->UpdateTrophy(p->UId, p->Trophy);
    }
    CheckAutoSelectBoosters();
}

void MainSceneController::CheckForCampaigns() {
    if (Store() && Store()->ShouldOfferShow) ShowMainPromoPackPopup(nullptr);
}

void MainSceneController::CheckAutoSelectBoosters() {
    UserDataManager* store = Store();
    const QVProfile* p = store ? store->Profile() : nullptr;
    const GroupParams* group = store ? store->GroupParams() : nullptr;
    if (!p || !group || !group->AutoBoosterSelect || !store->IsAllTutorialsCompleted()) return;
    const auto& selected = p->SelectedBoosters;
    // -1 marks an empty slot; with none left there is nothing to choose and no request is sent.
    if (std::find(selected.begin(), selected.end(), -1) == selected.end()) return;
    const QVAllItemsData* items = store->Items();
    std::vector<int> candidates;
    for (const auto& entry : p->Inventory) {
        if (entry.Count <= 0 || std::find(selected.begin(), selected.end(), entry.ItemId) != selected.end()) continue;
        if (!items) continue;
        const auto item = std::find_if(items->Items.begin(), items->Items.end(),
                                       [&](const QVItemData& i) { return i.Id == entry.ItemId; });
        if (item != items->Items.end() && item->ItemType == QVConstants::ItemType::booster)
            candidates.push_back(entry.ItemId);
    }
    if (candidates.empty()) return;
    std::vector<int> boosters(selected.begin(), selected.end());
    auto next = candidates.begin();
    // Empty slots are filled in inventory order and chosen ones are kept: {-1, 7} with candidates
    // 3 and 9 becomes {3, 7}. When candidates run out, the remaining slots stay -1. This works on
    // a copy, so the profile's own selection is not changed here.
    for (int& slot : boosters)
        if (slot == -1 && next != candidates.end()) slot = *next++;
    if (WSAPI* ws = WSAPI::Instance()) ws->SelectBoosters(boosters);
}

bool MainSceneController::AnyPopupOpen() const {
    return openPopupCount > 0 || Searching();
}

void MainSceneController::Update(float) {
    Engine* engine = Engine::Current();
    // TakeBack is asked only when back was pressed this frame, and the key acts only if it answers
    // true.
    if (engine && engine->GetPointer().BackPressedThisFrame() && engine->GetPointer().TakeBack()) BackKey();
}

// Each press takes one step. With a closable popup over page 2, the first press hides the popup,
// one after it has gone returns to page 1, and the next asks whether to quit.
void MainSceneController::BackKey() {
    if (Popups && !Popups->Children().empty()) {
        // A popup on top that cannot be closed swallows the key.
        if (auto* top = Popups->Children().back()->Get<QVPopupBase>(); top && top->CanClose()) top->Hide(true);
        return;
    }
    if (PageView && PageView->GetPage() != 1) {
        PageView->PageSelected(1);
        return;
    }
    NotificationCenter::Post(this, NotifType::ShowAlertPopup,
                             QVAlertData(QVConstants::AlertType::attention, kit::Localized("exit_alert"),
                                         QVConstants::AlertActionType::yesno, [] {
                                             // The engine is looked up when the callback runs, not
                                             // held from the time the alert was posted.
                                             if (Engine* engine = Engine::Current()) engine->Quit();
                                         }));
}

}  // namespace qv
