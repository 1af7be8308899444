/*
 * Builds the nodes of the daily-missions popup and stores them in the public fields of MissionItem
 * and DailyMissionsPopup, where the behaviour code finds them. List rows and the daily-goals panel
 * share BuildMissionParts; BuildMissionRow then adds the type badge, rarity mark and swap button,
 * so TypeIcon, RarityIcon, SkipBtn and SkipPrice stay unset on the daily-goals item. Rows and
 * section headers are registered with RowCulling, and the list takes its content node from
 * CulledContent.
 */
#include "popups/DailyMissionsPopup/DailyMissionsPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Picture.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

// The row height repeats DailyMissionsPopup::RowHeight, so the two must change together. Down the
// frame, the goals panel ends at 168 + 216 = 384 and the list runs from 410 to 1522, which leaves
// 38 of the 1560 below it.
constexpr Vec2 PanelSize{984, 1560}, ListSize{936, 1112}, RowSize{896, 188};

using kit::Localized;

/// The parts of a mission row that both the list rows and the daily-goals panel have.
void BuildMissionParts(Node& row, MissionItem& item, float width) {
    // Positions count from the row's centre: in a row 896 wide, left is -448 and the title sits at
    // -68. Title, task and bar share one left edge, left + 170 (380 - 420 / 2 and 340 - 340 / 2).
    const float left = -width / 2;
    item.Background = row.Get<Picture>();
    item.Title =
        kit::Label(row, {}, kit::TextRole::Value).Size({420, 50}).At({left + 380, 50}).Align(HAlign::Left).Shrinks();
    item.Desc =
        kit::Label(row, {}, kit::TextRole::Caption).Size({420, 40}).At({left + 380, 6}).Align(HAlign::Left).Shrinks();
    item.Bar = kit::Progress(row, 340).At({left + 340, -50});
    item.RewardImg = kit::Icon(row, "icons/coin", {104, 104}).Name("RewardImg").At({width / 2 - 290, 22});
    item.RewardText = kit::Label(row, {}, kit::TextRole::Value).Size({140, 46}).At({width / 2 - 290, -54});
    auto claim = kit::Button(row, kit::Go, Localized("claim")).Name("ClaimBtn").Size({210, 108});
    item.ClaimBtn = claim.At({width / 2 - 140, 0}).OnClick(item, &MissionItem::ClaimClicked);
    // The claimed mark has the same centre as the claim button and, in a list row, the swap
    // button, so no more than one of them can be active without overlap.
    Node& claimed = row.AddChild("ClaimedText").SetSize({200, 120});
    item.ClaimedText = kit::Piece(claimed).At({width / 2 - 140, 0});
    kit::Icon(claimed, "icons/symbol_check", {64, 64}).At({0, 24});
    kit::Label(claimed, Localized("mission_claimed"), kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({200, 40})
        .At({0, -30});
}

}  // namespace

MissionItem& BuildMissionRow(Node& parent, float top) {
    Node& row = kit::ListRow(parent, RowSize).Name("Mission").Top(top);
    RowCulling::Track(row);
    auto& item = row.Add<MissionItem>();
    auto badge = kit::Icon(row, "ui/avatar_blue", {130, 130}).At({-RowSize.x / 2 + 86, 0});
    item.TypeIcon = kit::Icon(badge, "icons/symbol_missions", {76, 76});
    item.RarityIcon = kit::Icon(row, "icons/symbol_spark", {48, 48}).Name("RarityIcon").At({-RowSize.x / 2 + 190, 50});
    BuildMissionParts(row, item, RowSize.x);
    // Caption and price button hang under one node, so switching SkipBtn off hides both.
    Node& skip = row.AddChild("SkipBtn").SetSize({210, 150});
    item.SkipBtn = kit::Piece(skip).At({RowSize.x / 2 - 140, 0});
    kit::Label(skip, Localized("mission_swap"), kit::TextRole::Caption, kit::palette::TextSecondary)
        .Size({210, 36})
        .At({0, 54});
    auto price = kit::PriceButton(skip, kit::Violet, "icons/gem", "0").Size({210, 96}).At({0, -18});
    item.SkipPrice = price.OnClick(item, &MissionItem::SkipClicked);
    // The reward opens the box's contents, so it takes the pointer.
    item.RewardImg->Get<Picture>()->SetTakesPointer(true);
    // The handler captures the item by reference, so WhileAlive ties it to the item's life. The
    // daily-goals panel gets no such handler.
    item.RewardImg->Add<Button>().OnClick(WhileAlive(item, [&item] { item.RewardImgClicked(); }));
    return item;
}

void BuildMissionSectionHeader(Node& parent, std::string title, float top) {
    Node& header = parent.AddChild("Section").SetSize({RowSize.x, DailyMissionsPopup::HeaderHeight});
    kit::Piece(header).Top(top);
    RowCulling::Track(header);
    kit::Icon(header, "ui/divider", {RowSize.x - 40, 4}).At({0, 0});
    kit::Label(header, std::move(title), kit::TextRole::Heading).Size({300, 60}).At({0, 0});
}

void BuildDailyMissionsPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<DailyMissionsPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, PanelSize, Localized("daily_missions")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    // The frame brings its own close button, found by node name; the result is dereferenced at
    // once, so that name must exist.
    popup.Close = kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &DailyMissionsPopup::CloseClicked);
    // The renewal time leaves the right end of its line to the counter that claims fly into.
    popup.TimeDescText = kit::Label(frame, {}, kit::TextRole::Body).Size({620, 56}).Top(96).Left(50).Shrinks();

    auto goals = kit::Panel(frame, {920, 216}, kit::Look::Special).Name("DailyGoals").Top(168);
    auto& goal = goals.GetNode().Add<MissionItem>();
    goal.BackgroundArt = "ui/panel";
    BuildMissionParts(goals, goal, 920);
    // The day's goal leads the popup: its box is larger and sits in turning light.
    Node& chest = *goal.RewardImg;
    chest.SetSize({150, 150});
    auto rays = kit::Rays(goals, 210, kit::palette::Mythical).At(chest.Position());
    // The rays are made after the chest and would be drawn over it; taking the chest's place among
    // the siblings puts them behind.
    rays.GetNode().SetSiblingIndex(chest.SiblingIndex());
    popup.DailyGoalsMissionItem = &goal;

    auto list = kit::List(frame, ListSize).Top(410);
    popup.Page = *list.GetNode().Find("View");
    popup.ScrollContent = CulledContent(list);
    popup.Empty =
        kit::Paragraph(list, Localized("missions_empty"), {760, 200}, kit::TextRole::Body, kit::palette::TextSecondary)
            .Name("Empty")
            .Active(false);
    // Claimed rewards fly up over the list into a counter beside the renewal time.
    popup.RewardPanelSpot = kit::Piece(frame.GetNode().AddChild("RewardPanel")).Size({250, 80}).Top(84).Right(44);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
