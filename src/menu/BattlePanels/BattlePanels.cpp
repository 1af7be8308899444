/*
 * Drives three parts of the battle page: an offer with a countdown, the daily missions bar and the
 * league bar. The offer runs as a chain of tweens from Show to StartAnim, then a tick each second,
 * and Hide once the time is up. The missions bar picks its state in UpdateUI, where a claim button
 * that appears first grows and then pulses. The league bar redraws from the store and the profile.
 * Clicks open nothing directly: they post notifications.
 */
#include "menu/BattlePanels/BattlePanels.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Easing.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/NotifType.h"
#include "frame/NotificationCenter.h"
#include "frame/QVConstants.h"
#include "frame/QVLocalizationManager.h"
#include "frame/SoundManager.h"
#include "kit/Palette.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "model/LeaguesData.h"
#include "model/QVConstantsHelpers.h"
#include "model/QVProfile.h"
#include "model/UserDataManager.h"

namespace qv {
namespace {

using namespace std::chrono_literals;
using QVConstants::NavigationType;
using QVConstants::NotifType;

void Navigate(const Object* sender, NavigationType type) {
    NotificationCenter::Post(sender, NotifType::NavigateToMenu, std::vector<int>{static_cast<int>(type)});
}

/// The missions bar's background while nothing waits.
constexpr Color BarDefault = kit::palette::Ink;
/// The bar while rewards wait.
constexpr Color BarActive = kit::palette::Positive;

// Pads to two digits but never cuts: 5 becomes 05 and 125 stays 125.
std::string TwoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

}  // namespace

void OfferPanel::Start() {
    // Show may run before Start; the test keeps Start from shrinking a panel that is already on
    // its way in.
    if (!shown) GetNode().SetScale(0);
}

void OfferPanel::Show() {
    shown = true;
    GetNode().SetActive(true);
    scaleTween.Cancel();
    scaleTween = Animate(GetNode(), *this).Scale(1, 0.5s).Ease(OutBack).Then([this] { StartAnim(); });
}

void OfferPanel::StartAnim() {
    remTimeTween.Cancel();
    lightTween.Cancel();
    if (Light1) lightTween = Animate(*Light1, *this).RotateBy(360, LightTurn).Loops(-1);
    // Whole seconds, rounded down and not below zero: 90.7 s left starts at 90. An offer that is
    // already over hides at once, which also stops the light just started.
    remSecs = std::max(std::floor(endsAt - QVConstants::GetEpochTimeSec()), 0.0);
    if (remSecs <= 0) {
        Hide();
        return;
    }
    ShowTime();
    // The tick counts remSecs down by itself and does not read the clock; ResumeAnims brings it
    // back in line. Zero is drawn before the panel hides.
    remTimeTween = Every(*this, 1s, [this] {
        remSecs = std::max(remSecs - 1, 0.0);
        ShowTime();
        if (remSecs <= 0) Hide();
    });
}

void OfferPanel::ShowTime() {
    // Hours are not split into days: 93784 s reads 26, 03, 04.
    const auto n = static_cast<long long>(remSecs);
    if (RemainingTimeText)
        RemainingTimeText->SetText(
            kit::Localized("hour_min_sec", {TwoDigits(n / 3600), TwoDigits(n / 60 % 60), TwoDigits(n % 60)}));
}

void OfferPanel::Hide() {
    // The node stays active at scale 0. Clearing this flag makes a later ResumeAnims do nothing,
    // so the countdown does not restart on a hidden panel.
    shown = false;
    remTimeTween.Cancel();
    lightTween.Cancel();
    scaleTween.Cancel();
    scaleTween = Animate(GetNode(), *this).Scale(0, 0.5s).Ease(InBack);
}

void OfferPanel::PauseAnims() {
    remTimeTween.Pause();
    lightTween.Pause();
}

void OfferPanel::ResumeAnims() {
    if (!shown) return;
    // Ticks stop while paused but the offer runs on, so the time is taken from the clock again:
    // 100 s left at the pause and 30 s away resume at 70.
    remSecs = std::max(std::floor(endsAt - QVConstants::GetEpochTimeSec()), 0.0);
    if (remSecs <= 0) {
        Hide();
        return;
    }
    ShowTime();
    remTimeTween.Resume();
    lightTween.Resume();
}

void OfferPanel::BtnClicked() {
    // The campaign rides along, so that what opens is what counts down here.
    NotificationCenter::Post(this, NotifType::ShowMainPromoPackPopup, campaign);
}

void DailyMissionsBar::Awake() {
    claimTooltip = TooltipData{kit::Localized("tooltip_mission_claimable_title"),
                               kit::Localized("tooltip_mission_claimable_desc"), ClaimBtn, 500};
}

void DailyMissionsBar::RefreshTimer() {
    if (NextMissionText) NextMissionText->SetText(QVConstants::GetRemTimeHoursMinsWithExpiresAt(expiresAt));
}

// Width and visibility go together: a width above zero shows the button and hides the renewal
// time, and zero does the reverse.
void DailyMissionsBar::SetClaimWidth(float width) {
    if (!ClaimBtn) return;
    ClaimBtn->SetWidth(width);
    ClaimBtn->SetActive(width > 0);
    // The renewal time takes the button's place while nothing waits.
    if (NextMissionText) NextMissionText->GetNode().SetActive(width <= 0);
}

void DailyMissionsBar::UpdateUI(const QVProfile& p) {
    const Missions& missions = p.Missions;
    expiresAt = missions.ExpiresAt;
    RefreshTimer();
    const int total = static_cast<int>(missions.Data.size());
    const int completed = missions.CompletedCount();
    const int waiting = missions.NotClaimedCount();
    claimButtonAnim.Cancel();
    // A pulse cancelled midway can leave the button larger than its normal size, so the scale is
    // put back by hand.
    if (ClaimBtn) ClaimBtn->SetScale(1);
    if (Progress) Progress->SetValue(completed, total);
    if (missions.IsAllCompleted()) {
        claimable = false;
        claimGrow.Cancel();
        if (MainBg) MainBg->SetColor(BarDefault);
        if (PercentText) PercentText->GetNode().SetActive(false);
        SetClaimWidth(0);
        if (ActiveBack) ActiveBack->SetActive(false);
        NotificationCenter::Post(this, NotifType::DeleteFreeTimeTooltip, claimTooltip);
        return;
    }
    if (PercentText) PercentText->GetNode().SetActive(true);
    claimable = waiting > 0;
    if (ActiveBack) ActiveBack->SetActive(claimable);
    // This goes out at each update that gets here, whether or not the state has changed.
    NotificationCenter::Post(this, claimable ? NotifType::ShowFreeTimeToolTip : NotifType::DeleteFreeTimeTooltip,
                             claimTooltip);
    if (!claimable) {
        claimGrow.Cancel();
        SetClaimWidth(0);
        if (MainBg) MainBg->SetColor(BarDefault);
        if (PercentText)
            PercentText->SetText(std::to_string(completed) + "<color=#95A5FC>/" + std::to_string(total) + "</color>");
        return;
    }
    if (MainBg) MainBg->SetColor(BarActive);
    // The count sits on the progress bar's dark track, so it stays light whatever the bar's colour.
    if (PercentText) PercentText->SetText(std::to_string(completed) + "/" + std::to_string(total));
    if (!ClaimBtn) return;
    // From the width it has: a redraw while rewards still wait does not pop the button again.
    claimGrow.Cancel();
    const float from = ClaimBtn->IsActiveSelf() ? ClaimBtn->Size().x : 0;
    // Zero would hide the button and bring back the renewal time, so growth from nothing starts at
    // 0.01.
    SetClaimWidth(std::max(from, 0.01f));
    // OutBack runs past ClaimWidth and settles back on it. A button already at full width keeps
    // that width as its target, and its pulse starts again after the 0.5 s.
    claimGrow = Animate(*ClaimBtn, *this)
                    .Value(from, ClaimWidth, 0.5s, [this](float w) { SetClaimWidth(std::max(w, 0.01f)); })
                    .Ease(OutBack)
                    .Then([this] { Pulse(); });
}

// Grows for 0.4 s, shrinks for 0.4 s, waits 10 s and starts over. Each stage replaces
// claimButtonAnim, so one Cancel, Pause or Resume reaches whichever stage is running.
void DailyMissionsBar::Pulse() {
    if (!ClaimBtn) return;
    claimButtonAnim = Animate(*ClaimBtn, *this).Scale(1.25f, 0.4s).Ease(OutBack).Then([this] {
        claimButtonAnim = Animate(*ClaimBtn, *this).Scale(1, 0.4s).Ease(OutBack).Then([this] {
            claimButtonAnim = After(*this, 10s, [this] { Pulse(); });
        });
    });
}

void DailyMissionsBar::PauseAnimation() {
    RefreshTimer();
    claimButtonAnim.Pause();
}

void DailyMissionsBar::StartAnimations() {
    RefreshTimer();
    claimButtonAnim.Resume();
}

void DailyMissionsBar::DailyMissionsClicked() {
    Navigate(this, NavigationType::missions_popup);
}

void LeagueBar::UpdateUI(const QVProfile& p) {
    if (RankText) RankText->GetNode().SetActive(true);
    UserDataManager* store = UserDataManager::Instance();
    // Null without a store or league data, which then counts as not being in a league. Past the
    // inLeague test the store is therefore known to exist.
    const UserLeagueData* league = store && store->LeagueData ? &store->LeagueData->UserLeague : nullptr;
    const bool inLeague = league && league->Status != QVConstants::LeaderboardStatus::not_setted;
    if (Icon)
        if (auto* badge = Icon->Get<Picture>())
            badge->SetSprite(inLeague ? "icons/league_" + std::to_string(std::clamp(league->League, 1, 10))
                                      : std::string("icons/symbol_league"));
    if (!inLeague) {
        if (RankText) RankText->GetNode().SetActive(false);
        if (LeagueText) {
            LeagueText->SetText(kit::LocalizedUpper("leaderboard"));
            LeagueText->GetNode().SetY(0);
        }
        return;
    }
    const LeaguesData* leagues = store->Leagues();
    // A missing table, or a league not found in it, leaves the texts as they were; the badge has
    // already been set by then.
    if (!leagues) return;
    const auto found = std::find_if(leagues->Leagues.begin(), leagues->Leagues.end(),
                                    [&](const QVLeagueData& l) { return l.Id == league->League; });
    if (found == leagues->Leagues.end()) return;
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    if (LeagueText) {
        LeagueText->SetText(texts ? texts->UpperCase(found->Title) : found->Title);
        LeagueText->GetNode().SetY(RankShownY);
    }
    const auto me = std::find_if(league->Data.begin(), league->Data.end(),
                                 [&](const LeagueUser& user) { return user.UId == p.UId; });
    // The rank is the place in the list, counted from 1: index 2 is rank 3. This relies on the
    // list being in rank order.
    const int index = me == league->Data.end() ? -1 : static_cast<int>(me - league->Data.begin());
    const std::string rank = kit::Localized("league_rank", {std::to_string(index + 1)});
    if (RankText) RankText->SetText(texts ? texts->UpperCase(rank) : rank);
}

void LeagueBar::OnLeagueClicked() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayMiniClick();
    Navigate(this, NavigationType::leaderboard_popup);
}

}  // namespace qv
