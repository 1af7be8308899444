/*
 * Connects notifications to the menu and keeps its pages, headers and badges in step with the
 * profile. SubscribeAll registers the handlers, including the groups added by SubscribeSocial and
 * SubscribeCollections. When the connection returns, Reconnect checks the parameters and versions,
 * then starts a login or goes to the launch scene; the login notice asks for the profile, and
 * ProfileReceived stores it, redraws the menu and picks up a running match or a pending video
 * reward. Later callbacks compare their number with reconnectAttempt, so that an outdated attempt
 * stops by itself.
 */
#include "menu/MainSceneController.h"

#include <nlohmann/json.hpp>

#include <memory>

#include "arena/GameController.h"
#include "engine/core/Dispatcher.h"
#include "engine/core/Json.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/QVPopupBase.h"
#include "frame/QVToolTip.h"
#include "frame/SceneManager.h"
#include "frame/SoundManager.h"
#include "frame/TooltipData.h"
#include "menu/InventoryPage/InventoryPageController.h"
#include "menu/MainPageController.h"
#include "menu/QVFooter.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "menu/widgets/MainMenuHeader.h"
#include "menu/widgets/QVTopAlert/QVTopAlert.h"
#include "model/QVProfile.h"
#include "model/RewardsAnimData.h"
#include "model/UserDataManager.h"
#include "net/AdManager.h"
#include "net/RegisterLoginManager.h"
#include "net/WSAPI.h"

namespace qv {
namespace {

using QVConstants::NotifType;

// Both the first showing and the repeated one ask for this placement, so the name is kept in one
// place.
constexpr const char* PromoPlacement = "video_promo";

// Reads an optional bool payload; a missing payload or one of another type counts as false.
bool Flag(const Notification& notification) {
    const auto* flag = std::any_cast<bool>(&notification.Data);
    return flag && *flag;
}

}  // namespace

void MainSceneController::SubscribeAll() {
    using Self = MainSceneController;
    // Adapter for handlers that need no payload: it drops the notification and runs the action.
    auto on = [this](NotifType type, std::function<void()> action) {
        subscribeNotification(type, [action = std::move(action)](const Notification&) { action(); });
    };
    subscribeNotification(NotifType::ConnectionStatusChanged, &Self::ConnectionStatusChanged);
    on(NotifType::NeedForceUpdate, [this] { ShowForceUpdatePopup(); });
    // Login only asks for the profile; the pages are redrawn when ProfileReceived brings it.
    on(NotifType::LoggedIn, [] {
        if (WSAPI* ws = WSAPI::Instance()) ws->GetMyProfile();
    });
    subscribeNotification(NotifType::ProfileReceived, &Self::ProfileReceived);
    // The payload decides whether the main page's header animates. The shop and inventory headers
    // are updated without animation in either case.
    subscribeNotification(NotifType::UpdateHeader, [this](const Notification& n) {
        if (MainPage) MainPage->UpdateHeader(Flag(n));
        ShopHeaderUpdate(false);
        InventoryHeaderUpdate(false);
    });
    on(NotifType::UpdateMainPage, [this] { RedrawMain(); });
    on(NotifType::UpdateInventory, [this] { RedrawInventory(), UpdateBadges(); });
    // Only the shop's header is refreshed here, while UpdatePages rebuilds the whole shop page.
    // The narrower update is enough when the goods on offer have not changed.
    on(NotifType::UpdateHeaderInventoryMainPage,
       [this] { RedrawInventory(), ShopHeaderUpdate(false), RedrawMain(), UpdateBadges(); });
    on(NotifType::UpdatePages, [this] { RedrawInventory(), RedrawShop(), RedrawMain(); });
    on(NotifType::UpdateNickname, [this] {
        if (MainPage) MainPage->UpdateHeader(false);
        RedrawInventory(), ShopHeaderUpdate(false), RedrawMain();
    });
    on(NotifType::SkillsRefreshed, [this] { SkillsRefreshed(); });
    on(NotifType::SkillUpgraded, [this] { UpdateBadges(), RedrawInventory(); });
    // Shared by several subscriptions below. Each gets its own copy of the lambda, so it outlives
    // this method.
    auto headers = [this] {
        if (MainPage) MainPage->UpdateHeader(false);
        InventoryHeaderUpdate(false), ShopHeaderUpdate(false);
    };
    on(NotifType::MissionSkipped, headers);
    on(NotifType::SkinBought, headers);
    subscribeNotification(NotifType::NavigateToMenu, &Self::NavigateToMenu);
    // The payload type and the widget are both tested: a notice with other data, or one that comes
    // before the tooltip exists, is ignored.
    subscribeNotification(NotifType::ShowToolTip, [this](const Notification& n) {
        if (const auto* tip = std::any_cast<TooltipData>(&n.Data); tip && ToolTip) ToolTip->SetData(*tip);
    });
    subscribeNotification(NotifType::PopupOpened, &Self::PopupOpened);
    subscribeNotification(NotifType::PopupClosed, &Self::PopupClosed);
    subscribeNotification(NotifType::ShowAlertPopup, &Self::ShowAlertPopup);
    subscribeNotification(NotifType::ShowTopAlert, [this](const Notification& n) {
        if (const auto* alert = std::any_cast<QVTopAlertData>(&n.Data); alert && TopAlert) TopAlert->AddAlert(*alert);
    });
    on(NotifType::ShowMainLoadingLayout, [this] { ShowMainLoadingLayout(); });
    on(NotifType::HideMainLoadingLayout, [this] { HideMainLoadingLayout(); });
    // The gift's box has been added to the profile: every counter follows at once.
    on(NotifType::DailyGiftClaimed, [this, headers] { UpdateBadges(), headers(); });
    subscribeNotification(NotifType::ShowMainPromoPackPopup,
                          [this](const Notification& n) { ShowMainPromoPackPopup(&n); });
    subscribeNotification(NotifType::ShowFreeTimeToolTip, [this](const Notification& n) {
        if (const auto* tip = std::any_cast<TooltipData>(&n.Data); tip && MainPage)
            MainPage->AddFreeTimeTooltipData(*tip);
    });
    subscribeNotification(NotifType::DeleteFreeTimeTooltip, [this](const Notification& n) {
        if (const auto* tip = std::any_cast<TooltipData>(&n.Data); tip && MainPage)
            MainPage->DeleteFreeTimeTooltipData(*tip);
    });
    subscribeNotification(NotifType::ShowBoxRewardsPopup, &Self::ShowBoxRewardsPopup);
    subscribeNotification(NotifType::PreMatchReceived, &Self::OpponentFound);
    on(NotifType::ShowPromoVideo, [this] { ShowPromoVideo(); });
    subscribeNotification(NotifType::VideoPromoClaimed, &Self::VideoPromoClaimed);
    on(NotifType::NewBoosterRefreshed, [this] { UpdateBadges(); });
    on(NotifType::NewSkinRefreshed, [this] { UpdateBadges(); });
    // The remaining handlers are registered by their own methods, so calling SubscribeAll is
    // enough to connect the whole menu.
    SubscribeSocial();
    SubscribeCollections();
}

void MainSceneController::ConnectionStatusChanged(const Notification& notification) {
    const auto* mode = std::any_cast<QVConstants::GameMod>(&notification.Data);
    // An outdated version goes no further, whatever the connection does: the update popup stays alone.
    if (!mode || forceUpdateShown) return;
    if (*mode == QVConstants::GameMod::offline) {
        // Raising the number cancels earlier work without tracking it. If attempt 4 is waiting to
        // retry, going offline makes the number 5 and the retry finds that 4 is no longer current;
        // the next return online starts attempt 6.
        ++reconnectAttempt;
        // Over a running match the popup alone is shown: the match stays in sight for when the connection returns.
        if (!handedOver) SetMenuShown(true);
        // The match is paused before the popup loads, so it does not run on while the layout is
        // being fetched.
        if (auto* page = gamePage.Get()) page->PauseGame();
        ShowNoConnectionPopup();
    } else if (*mode == QVConstants::GameMod::online) {
        Reconnect(++reconnectAttempt);
    }
}

// Runs one numbered attempt to get back in. A failed parameter request is repeated under the same
// number, so one attempt may cover several retries until the connection changes again.
void MainSceneController::Reconnect(int mine) {
    UserDataManager* store = UserDataManager::Instance();
    if (!store) return;
    store->GetParamsAndCheckVersions(
        WhileAlive(*this,
                   [this, mine] {
                       // The answer may arrive after the connection has dropped or returned once
                       // more; then a newer attempt is responsible, and going on would start a
                       // second login.
                       if (mine != reconnectAttempt) return;
                       RegisterLoginManager* login = RegisterLoginManager::Instance();
                       UserDataManager* s = UserDataManager::Instance();
                       if (!login || !s) return;
                       // A registered player logs in directly. Otherwise the device is checked
                       // first: a known one logs in, an unknown one is sent to the launch scene.
                       if (s->IsRegistered()) {
                           login->StartLoginProcess();
                           return;
                       }
                       // The inner callback captures nothing and fetches the managers again, so it
                       // does not depend on this menu or on pointers taken before the request.
                       login->CheckDevice([](bool known) {
                           if (known) {
                               if (RegisterLoginManager* again = RegisterLoginManager::Instance())
                                   again->StartLoginProcess();
                           } else if (SceneManager* scenes = SceneManager::Instance()) {
                               scenes->GotoLaunchScene();
                           }
                       });
                   }),
        // The server answers its port but not its HTTP: no report of the watch will come, so ask again.
        WhileAlive(*this, [this, mine](const std::string&) {
            // The number is compared after the delay, because the connection may change during the
            // wait. It is passed on without being raised, as this is still the same attempt.
            After(*this, UserDataManager::RefreshRetryDelay, [this, mine] {
                if (mine == reconnectAttempt) Reconnect(mine);
            });
        }));
}

// Stores the profile first and redraws afterwards, since the headers read it back from
// UserDataManager. A missing store, a payload of another type or an empty shared pointer leaves
// everything as it was.
void MainSceneController::ProfileReceived(const Notification& notification) {
    UserDataManager* store = UserDataManager::Instance();
    const auto* profile = std::any_cast<std::shared_ptr<QVProfile>>(&notification.Data);
    if (!store || !profile || !*profile) return;
    // The store gets its own copy, so later changes to the stored profile do not reach others who
    // hold the shared one.
    store->SetProfile(std::make_unique<QVProfile>(**profile));
    RedrawInventory();
    // A re-login can bring campaigns and a gift the shop does not show yet; the rebuild marks the gift as well.
    RedrawShop();
    RedrawMain();
    UpdateBadges();
    if (auto* open = noConnectionPopup.Get()) open->Hide(true);
    noConnectionPopup = nullptr;
    if (gamePage) {
        // A running match takes precedence. A video reward still waiting is kept in its flag and
        // claimed with a later profile, when no match is running.
        ResumeOrRetreat();
        return;
    }
    if (claimVideoPromoOnConnect) {
        // Cleared before the claim is sent, so the next profile does not claim the same video
        // again.
        claimVideoPromoOnConnect = false;
        if (WSAPI* ws = WSAPI::Instance()) ws->ClaimVideoPromo();
    }
}

void MainSceneController::ShowPromoVideo() {
    ShowMainLoadingLayout();
    AdManager* ads = AdManager::Instance();
    if (!ads) return;
    // Callbacks are registered before the video is requested, so an early result finds them in
    // place. The first lifts the veil and claims the reward, the second only lifts the veil, and
    // the third shows the video again.
    ads->SubscribeToRewarded(WhileAlive(*this,
                                        [this] {
                                            HideMainLoadingLayout();
                                            WSAPI* ws = WSAPI::Instance();
                                            // Without a connected socket the claim is not lost:
                                            // the flag holds it until ProfileReceived finds it
                                            // after the next login.
                                            if (ws && ws->isConnected)
                                                ws->ClaimVideoPromo();
                                            else
                                                claimVideoPromoOnConnect = true;
                                        }),
                             WhileAlive(*this, [this] { HideMainLoadingLayout(); }), [] {
                                 if (AdManager* again = AdManager::Instance()) again->ShowVideo(PromoPlacement);
                             });
    ads->ShowVideo(PromoPlacement);
}

// Sends the won coins flying to the header and redraws the page one pass later.
void MainSceneController::VideoPromoClaimed(const Notification& notification) {
    const auto* data = std::any_cast<Json>(&notification.Data);
    // The amount stays 0 unless delta_coin is an integer. {"delta_coin": 50} gives 50, while a
    // missing field, the text "50" or a payload that is not an object gives 0.
    int won = 0;
    if (data && data->is_object()) {
        const auto found = data->find("delta_coin");
        if (found != data->end() && found->is_number_integer()) won = found->get<int>();
    }
    // The coins start at the battle button if it exists, otherwise at the origin.
    const Vec2 from = MainPage && MainPage->BattleActive ? MainPage->BattleActive->WorldPosition() : Vec2{};
    NotificationCenter::Post(
        this, NotifType::UpdateHeaderWithAnim,
        RewardsAnimData(from, {Reward(QVConstants::RewardType::coin, -1, won)}, QVConstants::HeaderType::main_page));
    // The header hears of the coins in flight in the next pass; redrawn now, it would show their total for a frame.
    Dispatcher::Post(WhileAlive(*this, [this] {
        RedrawMain();
        UpdateBadges();
    }));
}

// Falls back to the header alone while there is no inventory page, so the totals stay current
// before the page is made.
void MainSceneController::RedrawInventory() {
    if (Inventory)
        Inventory->UpdateUI();
    else
        InventoryHeaderUpdate(false);
}

void MainSceneController::RedrawShop() {
    // The rebuild refreshes the header too.
    if (ShopPage)
        ShopPage->UpdateUI();
    else
        ShopHeaderUpdate(false);
}

void MainSceneController::RedrawMain() {
    if (MainPage) MainPage->UpdateUI();
}

// Needs both the header and a stored profile; before the first profile arrives it does nothing.
// ShopHeaderUpdate keeps the same rule.
void MainSceneController::InventoryHeaderUpdate(bool animate) {
    UserDataManager* store = UserDataManager::Instance();
    if (InventoryHeader && store && store->Profile()) InventoryHeader->UpdateUI(*store->Profile(), animate);
}

void MainSceneController::ShopHeaderUpdate(bool animate) {
    UserDataManager* store = UserDataManager::Instance();
    if (ShopHeader && store && store->Profile()) ShopHeader->UpdateUI(*store->Profile(), animate);
}

// Also called directly by ShowLevelUp, so a level-up refreshes the counters before its popup
// opens. Only the main page's header animates.
void MainSceneController::SkillsRefreshed() {
    if (MainPage) MainPage->UpdateHeader(true);
    UpdateBadges(), RedrawInventory(), ShopHeaderUpdate(false);
}

void MainSceneController::UpdateBadges() {
    if (Footer) Footer->UpdateBadges();
}

}  // namespace qv
