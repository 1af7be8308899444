#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVPopupBase.h"
#include "model/MissionData.h"
#include "popups/Shared/RewardSprites.h"

namespace qv {

class Node;
class Picture;
class Text;
struct Notification;
namespace kit {
class ProgressBar;
}

/// One mission's row: title, task, progress, the first reward, and a claim button once done or a swap button
/// while a rare mission is unfinished. The daily-goals row (mission 2) keeps its own fixed panel and no swap.
class MissionItem : public QVBaseBehaviour {
public:
    using Pressed = std::function<void(int missionId)>;
    static constexpr int DailyGoalsId = 2;
    /// Above this share a mission counts as done; a hair under 1 so that rounding never hides a claim.
    static constexpr float DoneShare = 0.99999f;
    /// How long a pressed claim or swap waits for the server before its button comes back.
    static constexpr Seconds AnswerPatience{10};

    Ref<Picture> Background;
    /// The picture of what the mission asks for; none on the daily-goals panel.
    Ref<Picture> TypeIcon;
    Ref<Node> RarityIcon, RewardImg, ClaimBtn, SkipBtn, ClaimedText;
    Ref<Text> Title, Desc, RewardText, SkipPrice;
    Ref<kit::ProgressBar> Bar;
    /// The row art without its state suffix: "ui/row" or "ui/panel".
    std::string BackgroundArt = "ui/row";
    int Id = 0;

    /// Takes the mission and the row's handlers and draws it at full opacity.
    void Init(MissionData mission, std::string rewardSprite, Pressed claimClicked, Pressed skipClicked);
    /// Replaces the mission and draws it transparent, for the fade that brings in a swapped mission.
    void SetData(MissionData mission, std::string rewardSprite);
    void UpdateUI(float alpha);
    const MissionData& Data() const { return data; }
    /// Completed (a target of 0 counts) and not yet claimed.
    bool CanClaim() const;
    /// Completed over target; 1 for a target of 0 or less.
    float Share() const;

    void ClaimClicked();
    void SkipClicked();
    void RewardImgClicked();
    /// Pulses the claim button once.
    void AnimClaimBtn();
    /// The server answered the pressed button: the row no longer waits to give it back.
    void Answered() { patience.Cancel(); }

private:
    void AwaitAnswer();

    MissionData data;
    std::string rewardSprite;
    Pressed claimClicked, skipClicked;
    Tween patience;
};

/// The picture of what a mission of `type` asks for.
std::string MissionTypeSprite(QVConstants::MissionType type);

/// The player's daily missions: the daily-goals panel, then in a scrolled list mission 1, the rare missions and
/// today's others, each section by progress, and the time to the next set. Claims and swaps go to the server
/// through `Commands`; rows change only when its answers arrive, and a claimed reward flies into a counter of its
/// own. A claim does not hold up the other rows; a pressed button without an answer comes back after 10 s. Main
/// thread only.
class DailyMissionsPopup : public QVPopupBase {
public:
    static constexpr const char* AssetKey = "DailyMissionsPopup";

    /// What the popup asks of the server; the menu wires them to the socket.
    struct Commands {
        std::function<void(int missionId)> ClaimMission, SkipMission;
    };

    Ref<Text> TimeDescText;
    /// Shown in the list's place when no mission is listed.
    Ref<Node> ScrollContent, Page, Close, Empty;
    Ref<MissionItem> DailyGoalsMissionItem;
    /// Where the panel that a claimed reward flies into appears, one per claim.
    Ref<Node> RewardPanelSpot;
    /// The row and header heights and the gap after each, as the list places them.
    static constexpr float RowHeight = 188, HeaderHeight = 72, Gap = 22;

    void Init(RewardSprites sprites, Commands commands);
    /// Slides in, builds the list, then scrolls to a claimable mission and pulses its button.
    void Show(std::function<void(DailyMissionsPopup&)> onComplete = {});
    void UpdateUI();
    /// Scrolls so that the first claimable row leads, then hands it over; nothing when none can be claimed.
    void ScrollToCanClaimMission(std::function<void(MissionItem&)> onComplete);
    void CloseClicked();
    MissionItem* FindMissionItem(int missionId) const;
    /// Rows in the order made: the daily-goals row first, then the list's.
    const std::vector<Ref<MissionItem>>& Items() const { return items; }

    void Start() override;

private:
    void MissionClaimClicked(int id);
    void MissionSkipClicked(int id);
    void OnMissionClaimed(const Notification& notification);
    void OnMissionSkipped(const Notification& notification);
    void FlyReward(const MissionItem& row, const Reward& reward);
    MissionItem& AddRow(const MissionData& mission, float& top);
    void AddHeader(const char* key, float& top);

    RewardSprites sprites;
    Commands commands;
    std::vector<Ref<MissionItem>> items;
    bool built = false;
    Tween scrollTween;
};

/// A mission row of `MissionItem::RowHeight`, its top edge at `top` below the parent's top.
MissionItem& BuildMissionRow(Node& parent, float top);
/// A section's title between rules, `HeaderHeight` high.
void BuildMissionSectionHeader(Node& parent, std::string title, float top);
/// The popup's look: the layout of its asset key.
void BuildDailyMissionsPopup(Node& root);

}  // namespace qv
