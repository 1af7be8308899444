/*
 * Runs the battle page: it follows the arena at the carousel's centre, shows the one button that
 * fits the player's trophies and coins, and starts a search through the callback kept by Init.
 * UpdateUI and UpdateHeader redraw from the stored profile, do nothing without one, and both end
 * in ShowOfferPanel, which also adds or removes the offer's hint. Update draws from that list of
 * hints once the player has been idle long enough. PauseAnims and ResumeAnims mark the time the
 * page is in focus, and hints appear only within it.
 */
#include "menu/MainPageController.h"

#include <algorithm>
#include <string>

#include "engine/core/Random.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVButtonAnimation.h"
#include "frame/QVConstants.h"
#include "frame/SoundManager.h"
#include "kit/Texts.h"
#include "menu/ArenaSelect/ArenaGameplayAnim.h"
#include "menu/ArenaSelect/ArenaSelectPanel.h"
#include "menu/BattlePanels/BattlePanels.h"
#include "menu/BattlePanels/SettingsGroup.h"
#include "menu/widgets/MainMenuHeader.h"
#include "model/ArenasData.h"
#include "model/QVParams.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using QVConstants::NavigationType;
using QVConstants::NotifType;

// Null both when there is no store and when the store has no profile, so callers need a single
// check.
QVProfile* StoreProfile() {
    UserDataManager* store = UserDataManager::Instance();
    return store ? store->Profile() : nullptr;
}

// The target travels as a one-element vector of ints, so a listener has to read that payload and
// not the enum itself.
void Navigate(const Object* sender, NavigationType type) {
    NotificationCenter::Post(sender, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

void SetActive(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// The panel's node is read once, here; a panel assigned later would leave the tooltip with an
// empty reference. The title doubles as the key by which the hint is found in the list.
void MainPageController::Awake() {
    offerTooltipData = TooltipData{kit::Localized("tooltip_offer_title"), kit::Localized("tooltip_offer_desc"),
                                   OfferPanel ? Ref<Node>(&OfferPanel->GetNode()) : Ref<Node>(), 300};
}

void MainPageController::Start() {
    // Left at 0, the idle time would span the whole epoch and the first hint would come at once.
    clickTime = QVConstants::GetEpochTimeSec();
}

void MainPageController::Init(std::vector<std::string> arenaSprites, std::vector<std::string> obstacleSprites,
                              const std::map<int, std::string>& skins, Callback started) {
    searchStarted = std::move(started);
    const QVProfile* p = StoreProfile();
    if (ArenaSelectPanel) {
        // A player who can afford no arena has none current; the carousel then starts at the first.
        ArenaSelectPanel->Init(std::move(arenaSprites), std::move(obstacleSprites),
                               WhileAlive(*this, [this](int id) { ArenaChanged(id); }),
                               p && p->CurrentArena > 0 ? p->CurrentArena : 1);
        // Each pair joins a bar's sprite with the timer picture of the same id: id 23 gets
        // "skins/timer_23".
        std::vector<std::pair<std::string, std::string>> bars;
        for (const auto& [id, sprite] : skins) bars.emplace_back(sprite, "skins/timer_" + std::to_string(id));
        if (ArenaSelectPanel->GamePlayAnim) ArenaSelectPanel->GamePlayAnim->Init(std::move(bars));
        // Until the carousel first reports, the arena it shows is the one a battle is asked for.
        arenaId = ArenaSelectPanel->CenteredArena();
    }
    if (Header) Header->SetHeaderType(QVConstants::HeaderType::main_page);
}

void MainPageController::UpdateUI() {
    UserDataManager* store = UserDataManager::Instance();
    // A profile implies a store, which is why `store` is read below without a check of its own.
    const QVProfile* p = StoreProfile();
    if (!p) return;
    if (Header) Header->UpdateUI(*p, false);
    if (SettingsGroup) SettingsGroup->UpdateUI(*p);
    if (DailyMissions) DailyMissions->UpdateUI(*p);
    if (LeagueBar) LeagueBar->UpdateUI(*p);
    const std::string reward = "+" + std::to_string(store->Params ? store->Params->VideoPromoReward : 0);
    if (VideoPromoAmountText1) VideoPromoAmountText1->SetText(reward);
    if (VideoPromoAmountText2) VideoPromoAmountText2->SetText(reward);
    // Coins and trophies may have changed while the carousel stood still, so the same arena is
    // judged again to pick the button.
    ArenaChanged(arenaId);
    ShowOfferPanel(*p);
}

void MainPageController::UpdateHeader(bool animate) {
    const QVProfile* p = StoreProfile();
    if (!p) return;
    if (Header) Header->UpdateUI(*p, animate);
    ShowOfferPanel(*p);
}

void MainPageController::ShowOfferPanel(const QVProfile& p) {
    // Campaigns without the offer mark belong to the shop's promotions. Both redraws choose by the same rule, and the
    // panel opens the very campaign it counts down.
    const double now = QVConstants::GetEpochTimeSec();
    const auto live =
        std::ranges::find_if(p.Campaigns, [now](const UserCampaignData& c) { return c.IsLiveOffer(now); });
    // Without a live offer the hint goes as well, so that no tooltip points at a hidden panel.
    if (live == p.Campaigns.end()) {
        if (OfferPanel && OfferPanel->IsShown()) OfferPanel->Hide();
        DeleteFreeTimeTooltipData(offerTooltipData);
        return;
    }
    if (OfferPanel) {
        OfferPanel->SetData(*live);
        OfferPanel->Show();
    }
    // Runs on each redraw with a live offer; a title already in the list is not added twice.
    AddFreeTimeTooltipData(offerTooltipData);
}

void MainPageController::ArenaChanged(int id) {
    // Kept before the checks, so that a later UpdateUI can judge this arena even if the profile or
    // the arenas are not there yet.
    arenaId = id;
    UserDataManager* store = UserDataManager::Instance();
    QVProfile* p = StoreProfile();
    const ArenasData* arenas = store ? store->Arenas() : nullptr;
    if (!p || !arenas) return;
    const auto arena =
        std::find_if(arenas->Arenas.begin(), arenas->Arenas.end(), [id](const QVArenaData& a) { return a.Id == id; });
    if (arena == arenas->Arenas.end()) return;
    // Both limits are inclusive: with an unlock at 100 trophies and a bet of 50, a player with 100
    // and 50 may battle, one with 100 and 49 may not.
    if (arena->UnlockTrophy <= static_cast<float>(p->BestTrophy) && p->Coin >= arena->Bet) {
        // A local choice: the search asks for this arena.
        p->CurrentArena = id;
        SetActive(BattleActive, true);
        SetActive(BattlePassive, false);
        SetActive(VideoPromoBtn, false);
        return;
    }
    // The profile's current arena stays as it was, the last one that passed the test. The video
    // button takes the passive button's place when the profile has a promo, so one of the three
    // shows at a time.
    SetActive(BattleActive, false);
    const bool promo = p->VideoPromo.has_value();
    SetActive(VideoPromoBtn, promo);
    SetActive(BattlePassive, !promo);
}

void MainPageController::Update(float) {
    if (!freeTimeTooltips || freeTimeTooltips->empty() || !isMainPageFocused || !IsSelected) return;
    const double now = QVConstants::GetEpochTimeSec();
    if (Engine* engine = Engine::Current();
        engine && engine->GetPointer().PressedThisFrame() && engine->GetPointer().IsDown()) {
        clickTime = now;
        isTooltipDisplaying = false;
    }
    // The flag stays set until the next press or pause, so one idle spell brings one hint, not one
    // per frame.
    if (now - clickTime <= IdleSeconds || isTooltipDisplaying) return;
    isTooltipDisplaying = true;
    const int count = static_cast<int>(freeTimeTooltips->size());
    int index = 0;
    // Draws again until the hint differs from the last one: with 3 hints and 1 shown last, a draw
    // of 1 is repeated and a draw of 2 is taken. A single hint has to skip the loop, which would
    // never end once 0 was the last index.
    if (count > 1) do
            index = Random::Range(0, count);
        while (index == lastDisplayedToolTipIndex);
    lastDisplayedToolTipIndex = index;
    NotificationCenter::Post(this, NotifType::ShowToolTip, (*freeTimeTooltips)[static_cast<std::size_t>(index)]);
}

void MainPageController::AddFreeTimeTooltipData(const TooltipData& tooltip) {
    if (!freeTimeTooltips) freeTimeTooltips.emplace();
    // Hints are the same when their titles are; the first one added keeps its text and anchor.
    const bool known = std::any_of(freeTimeTooltips->begin(), freeTimeTooltips->end(),
                                   [&](const TooltipData& t) { return t.Title == tooltip.Title; });
    if (!known) freeTimeTooltips->push_back(tooltip);
}

// Does nothing without a list or a match. A list that becomes empty stays in place, and Update
// tests for that.
void MainPageController::DeleteFreeTimeTooltipData(const TooltipData& tooltip) {
    if (!freeTimeTooltips) return;
    const auto found = std::find_if(freeTimeTooltips->begin(), freeTimeTooltips->end(),
                                    [&](const TooltipData& t) { return t.Title == tooltip.Title; });
    if (found != freeTimeTooltips->end()) freeTimeTooltips->erase(found);
}

void MainPageController::PauseAnims() {
    if (DailyMissions) DailyMissions->PauseAnimation();
    if (OfferPanel) OfferPanel->PauseAnims();
    if (ArenaSelectPanel && ArenaSelectPanel->GamePlayAnim) ArenaSelectPanel->GamePlayAnim->PauseAnim();
    if (BattleButtonAnim) BattleButtonAnim->PauseAnim();
    isMainPageFocused = false;
    // The hide request goes out only if this page has a hint up.
    if (isTooltipDisplaying) {
        isTooltipDisplaying = false;
        NotificationCenter::Post(this, NotifType::HideToolTip);
    }
}

void MainPageController::ResumeAnims() {
    if (DailyMissions) DailyMissions->StartAnimations();
    if (OfferPanel) OfferPanel->ResumeAnims();
    if (ArenaSelectPanel && ArenaSelectPanel->GamePlayAnim) ArenaSelectPanel->GamePlayAnim->ResumeAnim();
    if (BattleButtonAnim) BattleButtonAnim->ResumeAnim();
    // Time spent away from the page does not count as idle.
    clickTime = QVConstants::GetEpochTimeSec();
    isMainPageFocused = true;
}

void MainPageController::PageSelected() {
    QVMainPageBase::PageSelected();
    ResumeAnims();
}

void MainPageController::PageDeSelected() {
    QVMainPageBase::PageDeSelected();
    PauseAnims();
}

void MainPageController::BattleClicked() {
    // While the carousel moves on its own, the arena it last reported is not the one in sight.
    if (ArenaSelectPanel && !ArenaSelectPanel->IsInteractable()) return;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayClick();
    Invoke(searchStarted);
}

void MainPageController::BattleDeactiveClicked() {
    if (ArenaSelectPanel) ArenaSelectPanel->LockAnim();
}

void MainPageController::VideoPromoClicked() {
    NotificationCenter::Post(this, NotifType::ShowPromoVideo);
}

void MainPageController::DailyMissionsClicked() {
    Navigate(this, NavigationType::missions_popup);
}

void MainPageController::LeaderboardClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
    Navigate(this, NavigationType::leaderboard_popup);
}

// With 2 in the store and 3 in the profile, the new arena is focused and the result is true. With
// equal ids, or with the store, profile or carousel missing, the result is false and `onComplete`
// is dropped unrun, so the caller has to carry on by itself.
bool MainPageController::CheckLastUnlockedArenaId(Callback onComplete) {
    UserDataManager* store = UserDataManager::Instance();
    const QVProfile* p = StoreProfile();
    if (!store || !p || !ArenaSelectPanel) return false;
    if (store->LastUnlockedArenaId() < p->LastUnlockedArenaId) {
        ArenaSelectPanel->FocusLastUnlockedArena(std::move(onComplete));
        return true;
    }
    ArenaSelectPanel->FocusCurrentArenaIfNeed(p->LastUnlockedArenaId);
    return false;
}

}  // namespace qv
