/*
 * Lists the daily missions in sections and carries claims and skips from a row's button to the
 * server and back. A row sends its mission id through the callbacks it was given, the popup
 * forwards it to its commands, and the answer returns as a notification that is matched to a row
 * by id. The list is built once from the stored profile; after that an answer redraws only the row
 * it concerns. A row that waits for an answer runs a timer, which restores its buttons if none
 * comes.
 */
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/tween/Animate.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "frame/ExtensionMethods.h"
#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/NotificationCenter.h"
#include "frame/SoundManager.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "menu/widgets/CurrencyPanel.h"
#include "model/BoxPosibilities.h"
#include "model/ClaimMissionData.h"
#include "model/QVAlertData.h"
#include "model/QVConstantsHelpers.h"
#include "model/RewardsAnimData.h"
#include "model/SkipMissionData.h"
#include "model/UserDataManager.h"
#include "net/PNManager.h"
#include "popups/Shared/PopupSound.h"

namespace qv {
namespace {

using QVConstants::MissionBaseType;
using QVConstants::NotifType;
using QVConstants::RewardType;
constexpr int ScrollFirstId = 23;
constexpr Color CompletedColor = Color::Hex(0xA7A0C7);
constexpr Color GoalColor = Color::Hex(0xFFD83D);

using kit::Localized;
using popups::Play;

std::string FirstRewardSprite(const RewardSprites& sprites, const MissionData& mission) {
    if (mission.Rewards.empty()) return {};
    return sprites.For(mission.Rewards.front());
}

void SetShown(const Ref<Node>& node, bool on) {
    if (node) node->SetActive(on);
}

}  // namespace

// Replaces the data and both callbacks and draws the row fully opaque. Any running wait is
// cancelled first, so an old timer cannot redraw the row over the new state.
void MissionItem::Init(MissionData mission, std::string sprite, Pressed claim, Pressed skip) {
    patience.Cancel();
    claimClicked = std::move(claim);
    skipClicked = std::move(skip);
    data = std::move(mission);
    rewardSprite = std::move(sprite);
    Id = data.Id;
    UpdateUI(1);
}

// Swaps in another mission but keeps the callbacks, which work for it because they receive the id
// at the time of the click. The row is drawn at opacity 0, and the caller has to fade it in, as
// OnMissionSkipped does.
void MissionItem::SetData(MissionData mission, std::string sprite) {
    patience.Cancel();
    data = std::move(mission);
    rewardSprite = std::move(sprite);
    Id = data.Id;
    UpdateUI(0);
}

// A mission without a positive target counts as complete, which also avoids a division by zero.
// The share is not capped: 7 of 5 gives 1.4.
float MissionItem::Share() const {
    if (data.Target <= 0) return 1;
    return static_cast<float>(data.Completed) / static_cast<float>(data.Target);
}

bool MissionItem::CanClaim() const {
    return !data.Claimed && Share() > DoneShare;
}

std::string MissionTypeSprite(QVConstants::MissionType type) {
    using QVConstants::MissionType;
    switch (type) {
        case MissionType::win_match:
        case MissionType::won_trophy: return "icons/trophy";
        case MissionType::goal:
        case MissionType::goal_in_a_game: return "icons/symbol_ball";
        case MissionType::curved_goal: return "icons/skill_curve";
        case MissionType::play_game: return "icons/symbol_battle";
        case MissionType::winning_streak: return "icons/symbol_spark";
        case MissionType::teleport_goal: return "icons/booster_teleport";
        case MissionType::use_booster: return "icons/booster_cannon";
        case MissionType::comeback: return "icons/rocket";
        case MissionType::powerball_goal: return "icons/skill_power";
        case MissionType::stylist: return "icons/orbit";
        case MissionType::sniper: return "icons/booster_aim";
        default: return "icons/symbol_missions";
    }
}

// Redraws the whole row from `data`, so it can be called again at any time, with `alpha` as the
// row's opacity. The look is chosen by state first: done and claimed is dim, done is green, and
// only an unfinished rare mission is blue.
void MissionItem::UpdateUI(float alpha) {
    GetNode().SetOpacity(alpha);
    const bool goals = Id == DailyGoalsId;
    const bool rare = data.BaseType == MissionBaseType::rare;
    const bool done = Share() > DoneShare;
    const Color title = goals ? GoalColor : rare ? QVConstants::GetRarityColor(data.Rarity, 1) : Color::White;
    if (Title) Title->SetText(data.Title).SetColor(title);
    if (TypeIcon) TypeIcon->SetSprite(MissionTypeSprite(data.Type));
    if (Desc) Desc->SetText(data.Description).SetColor(Color::White);
    if (RewardImg) {
        if (auto* picture = RewardImg->Get<Picture>()) picture->SetSprite(rewardSprite);
        RewardImg->SetActive(!data.Rewards.empty());
    }
    if (data.Rewards.empty()) Log::Warning("Mission {} has no reward", data.Id);
    if (RewardText) RewardText->SetText(data.Rewards.empty() ? "" : std::to_string(data.Rewards.front().Amount));
    // The maximum is never below the progress or below 1: 2 of 5 is passed as 2 and 5, 7 of 5 as 7
    // and 7, and 0 of 0 as 0 and 1, which the next line turns into a full bar to agree with Share.
    if (Bar) Bar->SetValue(data.Completed, std::max(data.Target, data.Completed > 0 ? data.Completed : 1));
    if (Bar && data.Target <= 0) Bar->SetValue(1, 1);
    // The counter tells the mission's own figures, even past its target.
    if (Bar && Bar->Figure) Bar->Figure->SetText(std::to_string(data.Completed) + "/" + std::to_string(data.Target));
    // Gold for the day's goal, cyan while a mission runs, green once it is done.
    if (Bar && Bar->Fill)
        Bar->Fill->SetSprite(goals  ? "ui/progress_fill_gold"
                             : done ? "ui/progress_fill_green"
                                    : "ui/progress_fill_cyan");
    // Hidden by default and shown again only in the claimed case below, so a row reused for a new
    // mission loses the old mark.
    SetShown(ClaimedText, false);
    SetShown(RarityIcon, rare && !goals);
    if (RarityIcon && rare) {
        if (auto* picture = RarityIcon->Get<Picture>()) picture->SetColor(QVConstants::GetRarityColor(data.Rarity, 1));
    }
    std::string look = "";
    if (done && data.Claimed) {
        SetShown(ClaimedText, true);
        SetShown(ClaimBtn, false);
        // Overrides the title and description colours set above, so a claimed mission loses its
        // gold or rarity colour.
        if (Title) Title->SetColor(CompletedColor);
        if (Desc) Desc->SetColor(CompletedColor);
        look = "_dim";
    } else if (done) {
        SetShown(ClaimBtn, true);
        look = "_green";
    } else {
        SetShown(ClaimBtn, false);
        if (rare && !goals) look = "_blue";
    }
    // Only an unfinished rare mission can be skipped. The goals row is left out, so its skip
    // button stays as it was built.
    if (!goals) SetShown(SkipBtn, !done && rare);
    const UserDataManager* store = UserDataManager::Instance();
    if (SkipPrice && store && store->Params) SkipPrice->SetText(std::to_string(store->Params->MissionRefreshCost));
    if (Background) Background->SetSprite(BackgroundArt + look);
}

void MissionItem::ClaimClicked() {
    // The state is checked again at the click, since the button's visibility only reflects the
    // last redraw.
    if (!CanClaim()) return;
    Play(&SoundManager::PlayClick);
    SetShown(ClaimBtn, false);
    AwaitAnswer();
    if (claimClicked) claimClicked(Id);
}

void MissionItem::AwaitAnswer() {
    // A refused or lost answer posts nothing; the row then gives its button back.
    patience = After(*this, AnswerPatience, [this] {
        Log::Warning("Mission {} had no answer", Id);
        // The redraw keeps the current opacity, so a row in the middle of a fade does not jump to
        // full strength.
        UpdateUI(GetNode().Opacity());
    });
}

// Sends nothing by itself: it asks for confirmation of the price, and the request goes out only
// from the alert's action. The price reads 0 when the store has no parameters.
void MissionItem::SkipClicked() {
    const UserDataManager* store = UserDataManager::Instance();
    const int cost = store && store->Params ? store->Params->MissionRefreshCost : 0;
    const std::string price = std::to_string(cost) + " " + Localized("gem");
    Ref<MissionItem> self(this);
    NotificationCenter::Post(this, NotifType::ShowAlertPopup,
                             QVAlertData(QVConstants::AlertType::attention, Localized("purchase_alert", {price}),
                                         QVConstants::AlertActionType::confirmdiscard, [self] {
                                             // The alert can outlast the row, so the reference is
                                             // tested before the row is touched.
                                             if (!self) return;
                                             SetShown(self->SkipBtn, false);
                                             self->AwaitAnswer();
                                             if (self->skipClicked) self->skipClicked(self->Id);
                                         }));
}

void MissionItem::RewardImgClicked() {
    // Only a mission whose single reward is a box has details to open; other rewards ignore the
    // click.
    if (data.Rewards.size() != 1 || data.Rewards.front().RewardType != RewardType::box) return;
    UserDataManager* store = UserDataManager::Instance();
    const qv::BoxPosibilities* boxes = store ? store->BoxPosibilities() : nullptr;
    const int boxId = data.Rewards.front().ItemId;
    if (boxes) {
        for (const BoxPosibility& box : boxes->Boxes) {
            if (box.Id != boxId) continue;
            NotificationCenter::Post(this, NotifType::ShowShopPackDetailsPopup, box);
            return;
        }
    }
    Log::Warning("No box {} in the catalogue", boxId);
}

void MissionItem::AnimClaimBtn() {
    if (!ClaimBtn) return;
    // Two ping-pong loops of 0.4 s take the button up to 1.25 and back, so it ends at the size it
    // had.
    Animate(ClaimBtn, *this).Scale(1.25f, 0.4s).Ease(OutBack).Loops(2, LoopMode::PingPong);
}

void DailyMissionsPopup::Start() {
    Setup();
}

void DailyMissionsPopup::Init(RewardSprites value, Commands wired) {
    sprites = std::move(value);
    commands = std::move(wired);
    subscribeNotification(NotifType::MissionSkipped, &DailyMissionsPopup::OnMissionSkipped);
    subscribeNotification(NotifType::MissionClaimed, &DailyMissionsPopup::OnMissionClaimed);
}

// The rows exist before the cover lifts and before `onComplete` runs, so the caller may look for a
// mission in it. The scroll to a claimable mission starts 0.2 s later, and that row's button
// pulses once the scroll has ended.
void DailyMissionsPopup::Show(std::function<void(DailyMissionsPopup&)> onComplete) {
    QVPopupBase::Show([this, onComplete = std::move(onComplete)] {
        UpdateUI();
        HideLoadingLayout();
        if (onComplete) onComplete(*this);
        After(*this, 0.2s, [this] { ScrollToCanClaimMission([](MissionItem& row) { row.AnimClaimBtn(); }); });
    });
}

void DailyMissionsPopup::UpdateUI() {
    // Rows and headers are added to the scroll content without removing earlier ones, so a second
    // run would double the list.
    if (built) return;
    built = true;
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    if (!profile) {
        Log::Warning("Missions shown without a profile");
        return;
    }
    const Missions& missions = profile->Missions;
    if (TimeDescText)
        TimeDescText->SetText(
            Localized("next_missions_in",
                      {"<size=36><color=#ffffff>" + QVConstants::GetRemTimeHoursMinsWithExpiresAt(missions.ExpiresAt) +
                       "</color></size>"}));
    items.clear();
    float top = Gap / 2;
    // These tests have to match the filters of the two loops that add the rows; otherwise a header
    // could stand over nothing or rows could lack one. Mission 1 and the daily goals belong to
    // neither section.
    bool anyStandard = false, anyRare = false;
    for (const MissionData& m : missions.Data) {
        if (m.BaseType == MissionBaseType::rare)
            anyRare |= m.Id != 1 && m.Id != MissionItem::DailyGoalsId;
        else
            anyStandard |= m.Id > MissionItem::DailyGoalsId;
    }
    for (const MissionData& mission : missions.Data) {
        // The daily goals fill a fixed row outside the scrolled list, with no skip callback, and
        // take no height from `top`. Mission 1 goes above both headers, since this loop runs
        // before either is added.
        if (mission.Id == MissionItem::DailyGoalsId && DailyGoalsMissionItem) {
            DailyGoalsMissionItem->Init(mission, FirstRewardSprite(sprites, mission),
                                        [this](int id) { MissionClaimClicked(id); }, {});
            items.emplace_back(DailyGoalsMissionItem);
        } else if (mission.Id == 1) {
            AddRow(mission, top);
        }
    }
    // Rare missions lead, each section by progress, so that the nearest claims come first.
    std::vector<const MissionData*> sorted;
    for (const MissionData& mission : missions.Data) sorted.push_back(&mission);
    auto share = [](const MissionData* m) {
        return m->Target <= 0 ? 1.0f : static_cast<float>(m->Completed) / static_cast<float>(m->Target);
    };
    std::ranges::stable_sort(sorted, [&](const MissionData* a, const MissionData* b) {
        const bool rareA = a->BaseType == MissionBaseType::rare, rareB = b->BaseType == MissionBaseType::rare;
        if (rareA != rareB) return rareA;
        return share(a) > share(b);
    });
    // A section without a mission keeps no header.
    if (anyRare) AddHeader("missions_rare", top);
    for (const MissionData* m : sorted)
        if (m->BaseType == MissionBaseType::rare && m->Id != 1 && m->Id != MissionItem::DailyGoalsId) AddRow(*m, top);
    if (anyStandard) AddHeader("missions_today", top);
    for (const MissionData* m : sorted)
        if (m->BaseType != MissionBaseType::rare && m->Id > MissionItem::DailyGoalsId) AddRow(*m, top);
    // The fixed daily-goals row does not count, so the empty notice shows even when that row is
    // filled.
    const bool listed =
        std::ranges::any_of(items, [this](const Ref<MissionItem>& row) { return row != DailyGoalsMissionItem; });
    SetShown(Empty, !listed);
    if (ScrollContent) ScrollContent->SetSizeDelta({ScrollContent->SizeDelta().x, top + Gap});
}

// `top` is the running height shared by rows and headers; each call places its piece there and
// moves it on for the next one. ScrollContent has to be set, because it is dereferenced without a
// test.
MissionItem& DailyMissionsPopup::AddRow(const MissionData& mission, float& top) {
    MissionItem& row = BuildMissionRow(*ScrollContent, top);
    // Each row is named for its mission, so that one mission's buttons can be found among the others'.
    row.GetNode().SetName("Mission" + std::to_string(mission.Id));
    row.Init(
        mission, FirstRewardSprite(sprites, mission), [this](int id) { MissionClaimClicked(id); },
        [this](int id) { MissionSkipClicked(id); });
    items.emplace_back(&row);
    top += RowHeight + Gap;
    return row;
}

void DailyMissionsPopup::AddHeader(const char* key, float& top) {
    BuildMissionSectionHeader(*ScrollContent, Localized(key), top);
    top += HeaderHeight;
}

void DailyMissionsPopup::ScrollToCanClaimMission(std::function<void(MissionItem&)> onComplete) {
    if (!ScrollContent || !Page) return;
    MissionItem* target = nullptr;
    float offset = 0;
    // Mission 23 goes first when it can be claimed, and leaves `offset` at 0. Otherwise the first
    // claimable row in list order is taken, and with none the list stays still and the callback is
    // not run.
    if (MissionItem* first = FindMissionItem(ScrollFirstId); first && first->CanClaim()) target = first;
    for (const Ref<MissionItem>& row : items) {
        if (target) break;
        if (row && row->CanClaim()) {
            target = row.Get();
            // The fixed daily-goals row is always in view.
            offset = row == DailyGoalsMissionItem ? 0 : row->GetNode().Position().y;
        }
    }
    if (!target) return;
    Ref<MissionItem> row(target);
    // The farthest scroll is the content height less the page height: 2000 in a page of 1200 gives
    // 800, so a row that would need 950 stops at 800. A list shorter than its page gives 0.
    const float end = std::max(0.0f, ScrollContent->Size().y - Page->Size().y);
    // The target's top comes to the page's top; mission 23 keeps the list where it is.
    const float lead = offset == 0 ? 0 : std::abs(offset) - Gap / 2;
    const float to = std::clamp(lead + ScrollContent->Position().y, 0.0f, end);
    // The tween runs its full second even when the target is already in place, so the callback
    // comes at the same moment in each case. It is left out if the row has gone by then.
    scrollTween = Animate(ScrollContent, *this).LocalY(to, 1s).Ease(InOutQuint).Then([row, onComplete] {
        if (row && onComplete) onComplete(*row);
    });
}

void DailyMissionsPopup::CloseClicked() {
    if (closedCalled) return;
    Hide(true);
}

MissionItem* DailyMissionsPopup::FindMissionItem(int missionId) const {
    for (const Ref<MissionItem>& row : items)
        if (row && row->Id == missionId) return row.Get();
    return nullptr;
}

// A request that reaches the popup after closing has begun is dropped. The same test guards skips,
// whose confirmation may come late.
void DailyMissionsPopup::MissionClaimClicked(int id) {
    if (closedCalled) return;
    if (commands.ClaimMission) commands.ClaimMission(id);
}

void DailyMissionsPopup::MissionSkipClicked(int id) {
    if (closedCalled) return;
    if (commands.SkipMission) commands.SkipMission(id);
}

void DailyMissionsPopup::OnMissionClaimed(const Notification& notification) {
    // Runs before the lookup, so the reminders are checked even when the claimed mission has no
    // row.
    if (PNManager* reminders = PNManager::Instance()) reminders->CheckMissionClaimNotif();
    const auto& claim = notification.DataAs<ClaimMissionData>();
    MissionItem* row = FindMissionItem(claim.MissionId);
    if (!row) {
        Log::Warning("Claimed mission {} is not listed", claim.MissionId);
        return;
    }
    // The store has marked the mission claimed; the row draws what the store holds.
    const UserDataManager* store = UserDataManager::Instance();
    const QVProfile* profile = store ? store->Profile() : nullptr;
    const MissionData* stored = profile ? profile->Missions.Find(claim.MissionId) : nullptr;
    MissionData shown = stored ? *stored : row->Data();
    // Set here as well, because the row's own copy, used when the store has no such mission, is
    // still unclaimed.
    shown.Claimed = true;
    const std::string sprite = FirstRewardSprite(sprites, shown);
    // Init also ends the row's wait for an answer. It replaces both callbacks, so they have to be
    // passed again.
    row->Init(
        shown, sprite, [this](int id) { MissionClaimClicked(id); }, [this](int id) { MissionSkipClicked(id); });
    // Two or more rewards go to the box presentation, a single one flies from the row, and with
    // none only the row changes. The popup stays open in all three cases.
    if (claim.BoxRewards.Rewards.size() >= 2) {
        NotificationCenter::Post(this, NotifType::ShowBoxRewardsPopup, claim.BoxRewards);
    } else if (!claim.BoxRewards.Rewards.empty()) {
        FlyReward(*row, claim.BoxRewards.Rewards.front());
    }
}

void DailyMissionsPopup::FlyReward(const MissionItem& row, const Reward& reward) {
    if (!RewardPanelSpot) return;
    // Each claim flies into a panel of its own, which goes when its fly-in ends.
    CurrencyPanel& panel = BuildCurrencyPanel(*RewardPanelSpot, RewardPanelSpot->Size().x);
    // The reference lets the closing callback find out whether the panel's node still exists
    // before it destroys it.
    Ref<Node> copy(&panel.GetNode());
    panel.Init(
        sprites.For(reward), reward, false,
        [copy] {
            if (copy) copy->Destroy();
        },
        {}, false);
    // The claim is already in the store's balance, so the panel is told the amount to start from
    // the figure before it.
    panel.StartBefore(reward.Amount);
    const Vec2 from = row.RewardImg ? row.RewardImg->WorldPosition() - Vec2{25, 0} : Vec2{};
    const RewardsAnimData data(from, {reward});
    // Called directly and not posted as a notification, so that only this claim's panel is
    // addressed. The data is a local, and its address is valid only until this method returns.
    panel.HeaderUpdateAnim(&data);
}

void DailyMissionsPopup::OnMissionSkipped(const Notification& notification) {
    const auto& skip = notification.DataAs<SkipMissionData>();
    MissionItem* found = FindMissionItem(skip.SkippedId);
    if (!found) {
        Log::Warning("Swapped mission {} is not listed", skip.SkippedId);
        return;
    }
    Ref<MissionItem> row(found);
    row->Answered();
    Node& node = row->GetNode();
    // Read before the collapse, since the height is 0 by the time the new mission needs it back.
    const float height = node.Size().y;
    Animate(node, *this).Alpha(0, 0.1s);
    // The row vanishes in 0.1 s and closes in 0.5 s, and the mission is swapped while nothing of
    // it can be seen. It then opens after 0.4 s and fades in after 0.5 s, so the exchange takes
    // 1.4 s in all. The new mission is captured by value, because this step runs after the handler
    // has returned.
    Animate(node, *this).Height(0, 0.5s).Ease(OutQuint).Then([this, row, height, next = skip.NewMissionData] {
        if (!row) return;
        row->SetData(next, FirstRewardSprite(sprites, next));
        Animate(row->GetNode(), *this).Alpha(1, 0.2s).Delay(0.5s);
        Animate(row->GetNode(), *this).Height(height, 0.5s).Delay(0.4s).Ease(OutBack);
    });
}

}  // namespace qv
