#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"
#include "frame/TooltipData.h"
#include "model/UserCampaignData.h"

namespace qv::kit {
class ProgressBar;
}

namespace qv {

class Node;
class Picture;
class QVProfile;
class Text;

/// The live campaign's corner offer: it pops in with light turning behind it, and it counts down to the campaign's end,
/// when it goes. A tap opens the campaign offer.
class OfferPanel : public QVBaseBehaviour {
public:
    /// One turn of the light behind the offer.
    static constexpr Seconds LightTurn = 60s;

    Ref<Node> Light1;
    Ref<Text> RemainingTimeText;

    /// The campaign to count down and to open.
    void SetData(const UserCampaignData& campaign) {
        this->campaign = campaign;
        endsAt = campaign.EndsAt;
    }
    void Show();
    void Hide();
    void PauseAnims();
    void ResumeAnims();
    void BtnClicked();

    double RemainingSeconds() const { return remSecs; }
    bool IsShown() const { return shown; }

    void Start() override;

private:
    void StartAnim();
    void ShowTime();

    UserCampaignData campaign;
    double endsAt = 0;
    double remSecs = 0;
    bool shown = false;
    Tween remTimeTween, lightTween, scaleTween;
};

/// How many of the day's missions are done, a claim button that grows and pulses while rewards wait, and the time
/// until new missions where the button would be.
class DailyMissionsBar : public QVBaseBehaviour {
public:
    static constexpr float ClaimWidth = 170;

    Ref<kit::ProgressBar> Progress;
    Ref<Text> PercentText, NextMissionText;
    Ref<Node> ActiveBack, ClaimBtn;
    Ref<Picture> MainBg;

    void UpdateUI(const QVProfile& p);
    void PauseAnimation();
    void StartAnimations();
    void DailyMissionsClicked();

    bool Claimable() const { return claimable; }

    void Awake() override;

private:
    void RefreshTimer();
    void SetClaimWidth(float width);
    void Pulse();

    TooltipData claimTooltip;
    double expiresAt = 0;
    bool claimable = false;
    Tween claimGrow, claimButtonAnim;
};

/// The player's league and rank, or the leaderboard's caption outside a league.
class LeagueBar : public QVBaseBehaviour {
public:
    /// The league's title rises this far to make room for the rank under it.
    static constexpr float RankShownY = 16;

    Ref<Text> LeagueText, RankText;
    Ref<Node> Icon;

    void UpdateUI(const QVProfile& p);
    void OnLeagueClicked();
};

/// The three panels' looks, placed on the battle page as the look has them.
OfferPanel& BuildOfferPanel(Node& page);
DailyMissionsBar& BuildDailyMissionsBar(Node& page);
LeagueBar& BuildLeagueBar(Node& page);

}  // namespace qv
