#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "frame/TooltipData.h"
#include "menu/QVMainPageBase.h"

namespace qv {

class ArenaSelectPanel;
class MainMenuHeader;
class Node;
class QVButtonAnimation;
class QVProfile;
class DailyMissionsBar;
class LeagueBar;
class OfferPanel;
class SettingsGroup;
class Text;

/// The battle page, page 1 of the menu: header, arena, battle button, missions and league bars. The centred arena
/// becomes the profile's current arena when it is unlocked and affordable; otherwise the battle button is passive
/// (or offers coins for a video). After 4 s without a touch it shows one of its idle hints.
class MainPageController : public QVMainPageBase {
public:
    static constexpr double IdleSeconds = 4;

    Ref<MainMenuHeader> Header;
    Ref<qv::SettingsGroup> SettingsGroup;
    Ref<qv::ArenaSelectPanel> ArenaSelectPanel;
    Ref<Node> BattleActive, BattlePassive, VideoPromoBtn;
    Ref<Text> VideoPromoAmountText1, VideoPromoAmountText2;
    Ref<DailyMissionsBar> DailyMissions;
    Ref<qv::LeagueBar> LeagueBar;
    Ref<qv::OfferPanel> OfferPanel;
    Ref<QVButtonAnimation> BattleButtonAnim;

    /// Arena cards by base arena, obstacles by group of three arenas, the bar skins of the self-playing card.
    void Init(std::vector<std::string> arenaSprites, std::vector<std::string> obstacleSprites,
              const std::map<int, std::string>& skins, Callback searchStarted);
    void UpdateUI();
    void UpdateHeader(bool animate);
    void ArenaChanged(int arenaId);
    void PauseAnims() override;
    void ResumeAnims() override;
    void PageSelected() override;
    void PageDeSelected() override;

    void BattleClicked();
    void BattleDeactiveClicked();
    void VideoPromoClicked();
    void DailyMissionsClicked();
    void LeaderboardClicked();
    /// True when a newly unlocked arena is being focused; `onComplete` then runs when that ends.
    bool CheckLastUnlockedArenaId(Callback onComplete);

    void AddFreeTimeTooltipData(const TooltipData& tooltip);
    void DeleteFreeTimeTooltipData(const TooltipData& tooltip);
    const std::vector<TooltipData>* FreeTimeTooltips() const { return freeTimeTooltips ? &*freeTimeTooltips : nullptr; }
    int ArenaId() const { return arenaId; }
    bool IsFocused() const { return isMainPageFocused; }

    void Awake() override;
    void Start() override;
    void Update(float seconds) override;

private:
    /// The offer panel counts down the first live campaign marked as an offer, and is hidden without one.
    void ShowOfferPanel(const QVProfile& p);

    std::optional<std::vector<TooltipData>> freeTimeTooltips;
    TooltipData offerTooltipData;
    Callback searchStarted;
    int arenaId = 1;
    double clickTime = 0;
    bool isTooltipDisplaying = false;
    bool isMainPageFocused = true;
    int lastDisplayedToolTipIndex = 0;
};

}  // namespace qv
