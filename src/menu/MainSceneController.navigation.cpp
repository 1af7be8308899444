/*
 * Turns navigation requests and popup notices into page moves, popup layouts, a loading veil and a
 * dimmed backdrop. NavigateToMenu reads a request, remembers it in currentPopup and calls the
 * matching method, which moves the pager or loads a layout through InstantiateAddressable.
 * PopupOpened and PopupClosed keep openPopupCount, which decides when the main page may animate
 * again, and closing also frees currentPopup for the next request. Layouts arrive through a
 * callback, so popup setup belongs in that callback and not after the call that asked for the
 * layout.
 */
#include "menu/MainSceneController.h"

#include <algorithm>

#include "arena/GameController.h"
#include "arena/QVArena.h"
#include "engine/core/Log.h"
#include "engine/scene/Layouts.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/ui/Graphic.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVPopupBase.h"
#include "frame/SoundManager.h"
#include "menu/MainPageController.h"
#include "menu/QVPageView.h"
#include "menu/ShopPage/ShopPageControllerV2.h"
#include "model/BoxRewards.h"
#include "model/QVAlertData.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"
#include "popups/AlertPopup/AlertPopup.h"
#include "popups/CampaignSuggestionPopup/CampaignSuggestionPopup.h"
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"
#include "popups/NoConnectionPopup/QVNoConnectionPopup.h"
#include "popups/PreMatchBoosterPopup/PreMatchBoosterPopup.h"
#include "popups/QVRewardsPopup/QVRewardsPopup.h"
#include "popups/RetreatPopup/QVRetreatPopup.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::ShopSection;

// Opacity the loading veil rises to; below one, so the menu still shows faintly behind it.
constexpr float VeilAlpha = 0.8f;
constexpr float BackdropAlpha = 0.75f;
constexpr Seconds VeilFade = 0.3s;
constexpr Seconds BackdropFade = 0.4s;

/// The request's numbers; some posters send the types themselves.
std::vector<int> RequestOf(const std::any& data) {
    // The pointer form of any_cast gives null on another type instead of throwing, so each payload
    // shape can be tried in turn. When neither fits, the result is an empty vector, which
    // NavigateToMenu takes as no request.
    if (const auto* numbers = std::any_cast<std::vector<int>>(&data)) return *numbers;
    std::vector<int> numbers;
    if (const auto* types = std::any_cast<std::vector<NavigationType>>(&data))
        for (NavigationType type : *types) numbers.push_back(static_cast<int>(type));
    return numbers;
}

}  // namespace

// The payload is a list of numbers: the first is the NavigationType, the second an optional id for
// the targets that need one. For example {item_details, 12} opens the details of item 12, while
// {item_details} alone passes id 0.
void MainSceneController::NavigateToMenu(const Notification& notification) {
    const std::vector<int> payload = RequestOf(notification.Data);
    if (payload.empty()) return;
    const auto type = static_cast<NavigationType>(payload[0]);
    // A second tap on the same button, while its popup is loading or open, stops here, so the
    // popup is not made twice. The mark is lifted by PopupClosed, by a failed load and by
    // ShowPage.
    if (type == currentPopup) return;
    // Set before the switch, because ShowPage resets it to none: with the order reversed, a page
    // request would stay marked and the next request for that page would be ignored.
    currentPopup = type;
    const int id = payload.size() > 1 ? payload[1] : 0;
    switch (type) {
        case NavigationType::none: break;
        // The pager's indices are fixed by these cases: 0 is the inventory, 1 the main page and 2
        // the shop. All three shop page types lead to the same index.
        case NavigationType::main_page: ShowPage(1); break;
        case NavigationType::inventory_page: ShowPage(0); break;
        case NavigationType::shop_featured_page:
        case NavigationType::shop_currency_page:
        case NavigationType::shop_supplies_page: ShowPage(2); break;
        case NavigationType::shop_life_section: ShowShopSection(ShopSection::energy); break;
        case NavigationType::shop_coin_section: ShowShopSection(ShopSection::coin); break;
        case NavigationType::shop_gem_section: ShowShopSection(ShopSection::gem); break;
        case NavigationType::shop_booster_section: ShowShopSection(ShopSection::booster); break;
        case NavigationType::shop_mixed_box_section: ShowShopSection(ShopSection::mixed_box); break;
        case NavigationType::announcements_page: ShowAnnouncementsPopup(); break;
        case NavigationType::missions_popup: ShowDailyMissions(); break;
        case NavigationType::friends_popup: ShowFriendsPopup(); break;
        case NavigationType::settings_popup: ShowSettingsPopup(); break;
        case NavigationType::leaderboard_popup: ShowLeaderbaord(); break;
        case NavigationType::boosters_popup: ShowBoosterSelectPopup(); break;
        case NavigationType::bars_popup: ShowBarSelectPopup(); break;
        case NavigationType::skill_upgrade: ShowSkillUpgradePopup(); break;
        case NavigationType::deteiled_announcement: ShowDetailedAnnouncement(id); break;
        case NavigationType::arena_details: ShowArenaDetailsPopup(id); break;
        case NavigationType::item_details: ShowItemDetailsPopup(id); break;
        case NavigationType::prematch_booser_popup: ShowPrematchBoosterPopup(); break;
        case NavigationType::retreat_popup: ShowRetreatPopup(); break;
        // Here the id works as a flag: ShowLeagueDetails treats 1 as promoted and any other number
        // as not.
        case NavigationType::league_details: ShowLeagueDetails(id); break;
    }
}

void MainSceneController::ShowPage(int page, Callback reached) {
    // A page move is served at once, so the same page may be asked for again.
    currentPopup = NavigationType::none;
    // Without a page view the reached callback is dropped and not run, so callers must not rely on
    // it for cleanup.
    if (PageView) PageView->PageSelected(page, std::move(reached));
}

void MainSceneController::ShowShopSection(ShopSection section) {
    // Popups under the topmost one are closed first, so that they do not cover the shop while it
    // moves and scrolls.
    CloseAllPopups();
    // The shop scrolls once it is on screen, so that its scroll and focus frame are seen whole.
    ShowPage(2, WhileAlive(*this, [this, section] {
                 // ShopPage is tested when the page is reached, not when the move is asked for,
                 // since this runs later.
                 if (ShopPage) ShopPage->ScrollToSection(section);
             }));
}

// Loads a popup layout and shows it. The filled step runs before Show, so the popup has its data
// by the time it appears; a layout without a QVPopupBase is filled but not shown. A null parent
// means the common popup layer.
void MainSceneController::Popup(const std::string& key, Node* parent, std::function<void(Node&)> filled) {
    InstantiateAddressable(key, parent ? parent : Popups.Get(), [filled = std::move(filled)](Node& node) {
        if (filled) filled(node);
        if (auto* popup = node.Get<QVPopupBase>()) popup->Show();
    });
}

// Common way to load a layout under a node. The optional pause and veil come before the load;
// onComplete receives the created node, and is not called when the load fails.
void MainSceneController::InstantiateAddressable(const std::string& name, Node* parent,
                                                 std::function<void(Node&)> onComplete, bool showLoadingLayout,
                                                 bool pausePage) {
    if (pausePage && MainPage) MainPage->PauseAnims();
    if (showLoadingLayout) ShowMainLoadingLayout();
    // With no parent given, or when the Popups reference yields null, the layout is placed under
    // this controller's own node.
    Node& under = parent ? *parent : GetNode();
    GetLayouts().Load(name, under, *this, [this, showLoadingLayout, onComplete = std::move(onComplete)](Node* created) {
        // Runs ahead of the null check, so the veil is lifted after a failed load as well as after
        // a good one.
        if (showLoadingLayout) HideMainLoadingLayout();
        if (!created) {
            // Nothing will close it, so nothing holds the request.
            currentPopup = NavigationType::none;
            // The pause made before the load is undone here, because no PopupClosed will follow.
            // If another popup is still counted as open, the page stays paused and that popup's
            // closing resumes it.
            if (openPopupCount == 0 && MainPage) MainPage->ResumeAnims();
            return;
        }
        if (onComplete) onComplete(*created);
    });
}

// Hides the popups below the last child of the layer; the last one stays. With children A, B and C
// only A and B are considered, and with a single child nothing happens. Popups whose CanClose is
// false also stay.
void MainSceneController::CloseAllPopups() {
    if (!Popups) return;
    const auto& children = Popups->Children();
    if (children.size() < 2) return;
    // The popups are collected first and hidden afterwards, so the walk over the children is
    // finished before any Hide can change that list.
    std::vector<QVPopupBase*> lower;
    for (std::size_t i = 0; i + 1 < children.size(); ++i)
        if (auto* popup = children[i]->Get<QVPopupBase>(); popup && popup->CanClose()) lower.push_back(popup);
    for (QVPopupBase* popup : lower) popup->Hide(true);
}

void MainSceneController::ShowMainLoadingLayout() {
    // A hide fade still running would otherwise go on towards zero and switch the veil off at its
    // end, even though a new load had just asked for it.
    loadingLayoutTween.Cancel();
    if (!MainLoadingLayout) return;
    // Opacity is reset before the node is made active, so the veil fades in from nothing and does
    // not flash at the strength it had last.
    MainLoadingLayout->SetOpacity(0).SetActive(true);
    loadingLayoutTween = Animate(*MainLoadingLayout, *this).Alpha(VeilAlpha, VeilFade);
}

void MainSceneController::HideMainLoadingLayout() {
    loadingLayoutTween.Cancel();
    if (!MainLoadingLayout) return;
    // The node is switched off only when the fade has ended. The callback holds its own reference
    // to the veil and tests it again, since the veil may be gone by then.
    loadingLayoutTween = Animate(*MainLoadingLayout, *this).Alpha(0, VeilFade).Then([veil = MainLoadingLayout] {
        if (veil) veil->SetActive(false);
    });
}

// Unlike the loading veil, the backdrop is not reset to zero: called during a fade-out, it rises
// again from the opacity it has reached, without a jump.
void MainSceneController::ShowPopupBack() {
    if (!PopupBack) return;
    popupBackTween.Cancel();
    PopupBack->SetActive(true);
    popupBackTween = Animate(*PopupBack, *this).Alpha(BackdropAlpha, BackdropFade);
}

void MainSceneController::HidePopupBack() {
    // PopupClosed calls this for popups that never raised the backdrop too, so an inactive one is
    // left alone.
    if (!PopupBack || !PopupBack->IsActiveSelf()) return;
    popupBackTween.Cancel();
    popupBackTween = Animate(*PopupBack, *this).Alpha(0, BackdropFade).Then([back = PopupBack] {
        if (back) back->SetActive(false);
    });
}

void MainSceneController::PopupOpened(const Notification& notification) {
    ++openPopupCount;
    if (MainPage) MainPage->PauseAnims();
    // The payload may carry a bool asking for the pages to be hidden behind the popup. A missing
    // or different payload counts as false and leaves them visible.
    const auto* hide = std::any_cast<bool>(&notification.Data);
    if (hide && *hide && PageView) PageView->GetNode().SetActive(false);
}

void MainSceneController::PopupClosed(const Notification& notification) {
    currentPopup = NavigationType::none;
    // Held at zero, so a close notice without a matching open cannot push the count negative. At
    // -1, the next popup would bring it to 0 and the page would be taken as uncovered while that
    // popup was open.
    openPopupCount = std::max(0, openPopupCount - 1);
    HidePopupBack();
    const auto* hide = std::any_cast<bool>(&notification.Data);
    if (hide && *hide && PageView) PageView->GetNode().SetActive(true);
    if (openPopupCount == 0 && MainPage) MainPage->ResumeAnims();
}

void MainSceneController::ShowAlertPopup(const Notification& notification) {
    const auto* data = std::any_cast<QVAlertData>(&notification.Data);
    // A notice without alert data still opens the popup, with a default QVAlertData.
    QVAlertData alert = data ? *data : QVAlertData();
    // The server refusing the match request (the fee, say) ends the search at once, and the alert says why. One that
    // comes after the search gave up, or after its match, is dropped: the player has been told already. Alerts about
    // anything else leave the search alone.
    if (alert.Reply == "pre_match") {
        if (!matchCreated || matchAnswered) {
            Log::Info("An answer to a match request that no search waits for is dropped");
            return;
        }
        // Must be set before PreMatchFailed, which posts a general error alert when the flag is
        // false. Set later, the player would get two alerts for one refusal.
        preMatchAlerted = true;
        PreMatchFailed();
    }
    // The alert drops in over the page and never says when it goes, so the page keeps animating under it.
    InstantiateAddressable(
        AlertPopup::AssetKey, Popups.Get(),
        [alert = std::move(alert)](Node& node) {
            if (auto* popup = node.Get<AlertPopup>()) {
                popup->SetData(alert);
                popup->Show();
            }
        },
        true, false);
}

void MainSceneController::ShowMainPromoPackPopup(const Notification* notification) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = store ? store->Profile() : nullptr;
    // The campaigns live in the profile, so there is nothing to offer until one has been received.
    if (!p) return;
    const double now = QVConstants::GetEpochTimeSec();
    // The offer panel names the campaign it counts down (a product may run twice, so by its end too); otherwise the
    // first live one is offered.
    const auto* named = notification ? std::any_cast<UserCampaignData>(&notification->Data) : nullptr;
    const auto campaign = std::ranges::find_if(p->Campaigns, [now, named](const UserCampaignData& c) {
        return c.IsLive(now) && (!named || (c.ProductId == named->ProductId && c.EndsAt == named->EndsAt));
    });
    if (campaign == p->Campaigns.end()) return;
    // The campaign is copied into the callback. The iterator points into the profile's list, and
    // ProfileReceived may replace that profile before the layout is ready.
    Popup(CampaignSuggestionPopup::AssetKey, nullptr, [this, chosen = *campaign](Node& node) {
        if (UserDataManager* s = UserDataManager::Instance()) s->ShouldOfferShow = false;
        ShowPopupBack();
        if (auto* popup = node.Get<CampaignSuggestionPopup>()) popup->SetData(chosen);
    });
}

}  // namespace qv

namespace qv {

void MainSceneController::ShowNoConnectionPopup() {
    // At most one connection popup is kept: the earlier one is hidden and forgotten before the new
    // one loads. The reference is also how ProfileReceived finds the popup to hide once the player
    // is back online.
    if (auto* open = noConnectionPopup.Get()) open->Hide(true);
    noConnectionPopup = nullptr;
    InstantiateAddressable(QVNoConnectionPopup::AssetKey, Popups.Get(), [this](Node& node) {
        auto* popup = node.Get<QVPopupBase>();
        if (!popup) return;
        noConnectionPopup = Ref<QVPopupBase>(popup);
        popup->Show();
    });
}

void MainSceneController::ShowForceUpdatePopup() {
    // Raised before anything is loaded, because ConnectionStatusChanged tests it and would
    // otherwise put a connection popup over the update popup while that one is still loading.
    forceUpdateShown = true;
    if (auto* open = noConnectionPopup.Get()) open->Hide(true);
    noConnectionPopup = nullptr;
    ReplacePopup(forceUpdatePopup, QVForceUpdatePopup::AssetKey, Popups ? *Popups : GetNode(), *this);
}

void MainSceneController::ShowRetreatPopup() {
    // An older question is destroyed outright, so two retreat popups cannot both act on the
    // running match.
    if (auto* old = retreatPopup.Get()) old->GetNode().Destroy();
    retreatPopup = nullptr;
    InstantiateAddressable(QVRetreatPopup::AssetKey, Popups.Get(), [this](Node& node) {
        auto* popup = node.Get<QVRetreatPopup>();
        if (!popup) return;
        retreatPopup = Ref<QVRetreatPopup>(popup);
        // The popups lie above the menu's own layer, so the question shows over the running match, which stays in
        // sight and takes touches again once it is answered.
        if (!handedOver) SetMenuShown(true);
        // Init takes two answers: the first resumes the match, the second retreats from it. Both
        // look up gamePage when the player answers, since the match may have ended while the
        // question was open.
        popup->Init(WhileAlive(*this,
                               [this] {
                                   if (auto* page = gamePage.Get()) page->ResumeGame();
                               }),
                    WhileAlive(*this, [this] {
                        if (auto* page = gamePage.Get())
                            if (QVArena* arena = page->GetArena()) arena->RetreatGame();
                    }));
        popup->Show();
    });
}

// Places the picker in the MiddleItems layer, second from the top: among four children it gets
// index 2, and max keeps the index at 0 when it is alone. Its callback leads back to
// SearchStarted, and clearing CanShowBoosterSelect here is what lets that second pass go on to the
// search without offering the picker again.
void MainSceneController::ShowPrematchBoosterPopup() {
    InstantiateAddressable(QVPrematchBoosterPopup::AssetKey, MiddleItems.Get(), [this](Node& node) {
        // One below the topmost of its layer.
        if (MiddleItems) node.SetSiblingIndex(std::max(0, static_cast<int>(MiddleItems->Children().size()) - 2));
        // Offered once for this state of the profile.
        if (UserDataManager* store = UserDataManager::Instance(); store && store->Profile())
            store->Profile()->CanShowBoosterSelect = false;
        auto* picker = node.Get<QVPrematchBoosterPopup>();
        if (!picker) return;
        prematchBoosterPopup = Ref<QVPrematchBoosterPopup>(picker);
        picker->Init(WhileAlive(*this, [this] { SearchStarted(); }));
    });
}

void MainSceneController::ShowBoxRewardsPopup(const Notification& notification) {
    const auto* box = std::any_cast<BoxRewards>(&notification.Data);
    // An empty box opens nothing, and the check stands before the music is stopped, so the theme
    // keeps playing in that case.
    if (!box || box->Rewards.empty()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->StopMainThemeMusic();
    Popup(QVRewardsPopup::AssetKey, nullptr, [rewards = *box](Node& node) {
        if (auto* popup = node.Get<QVRewardsPopup>()) popup->SetData(rewards);
    });
}

}  // namespace qv
