/*
 * Builds the daily bonus popup from top to bottom: a row of four past days, today's card with the
 * claim button, and a row of four coming days. Both rows come from one slot builder, and their
 * order in the popup's slot array has to match the order in which UpdateUI fills it. The reward
 * counter and the loading overlay are added last, after all they have to cover.
 */
#include "popups/DailyBonusPopup/DailyBonusPopup.h"

#include "engine/ui/Picture.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "menu/widgets/CurrencyPanel.h"

namespace qv {
namespace {

constexpr Vec2 PanelSize{984, 1560}, SlotSize{210, 260};
constexpr float SlotPitch = 230;

using kit::Localized;

DailyBonusSlot& BuildSlot(Node& parent, int column, float top) {
    // Columns are centred on the frame: 0 to 3 give x of -345, -115, 115 and 345. A pitch of 230
    // leaves 20 between slots 210 wide.
    Node& node = kit::Panel(parent, SlotSize).Name("Slot").Top(top).At({(column - 1.5f) * SlotPitch, 0});
    // At was given a y of 0 after the first Top, so the top offset is applied again last.
    kit::Piece(node).Top(top);
    auto& slot = node.Add<DailyBonusSlot>();
    slot.EmptyIcon = kit::Well(node, SlotSize - Vec2{36, 36}).Name("Empty");
    kit::Icon(*slot.EmptyIcon, "icons/symbol_gift", {90, 90}).Opacity(0.25f);
    slot.Content = kit::Piece(node.AddChild("Content")).Size(SlotSize);
    slot.DayDetailText =
        kit::Label(slot.Content, {}, kit::TextRole::Caption, kit::palette::TextSecondary).Size({190, 40}).At({0, 98});
    auto lights = BuildShowcaseLights(slot.Content, 250).At({0, 6});
    slot.LightsContainer = lights;
    slot.Lights = lights.GetNode().Get<ShowcaseLights>();
    slot.Icon = kit::Icon(slot.Content, "icons/coin", {120, 120}).At({0, 6});
    slot.ItemCount = kit::Label(slot.Content, {}, kit::TextRole::Value).Size({190, 46}).At({0, -90});
    // The tick hangs on the slot node and not on Content, so it keeps full strength when a claimed
    // day's content fades.
    slot.ClaimedIcon = kit::Icon(node, "icons/symbol_check", {96, 96}).Name("Claimed");
    return slot;
}

}  // namespace

void BuildDailyBonusPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<DailyBonusPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, PanelSize, Localized("daily_bonus")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &DailyBonusPopup::CloseClicked);
    kit::Label(frame, Localized("daily_bonus_desc"), kit::TextRole::Body, kit::palette::TextSecondary)
        .Size({860, 50})
        .Top(100);
    for (int i = 0; i < 4; ++i) popup.Slots[i] = &BuildSlot(frame, i, 170);

    auto today = kit::Panel(frame, {640, 560}, kit::Look::Special).Name("Today").Top(470);
    auto lights = BuildShowcaseLights(today, 720).At({0, 0});
    popup.CurrentItemLights = lights;
    popup.CurrentLights = lights.GetNode().Get<ShowcaseLights>();
    popup.CurrentItemDayText = kit::Heading(today).Size({560, 70}).Top(28);
    popup.CurrentItemIcon = kit::Icon(today, "icons/coin", {300, 300}).At({0, 0});
    popup.CurrentItemDetailText =
        kit::Label(today, {}, kit::TextRole::Value, kit::palette::Reward).Size({580, 60}).Bottom(96);
    auto claim = kit::Button(frame, kit::Go, Localized("claim")).Name("ClaimBtn").Size({440, 140}).Top(990);
    popup.ClaimBtn = claim.OnClick(popup, &DailyBonusPopup::ClaimClicked);

    // Indexes 4 to 7 are the coming days, starting with tomorrow in the leftmost column.
    for (int i = 0; i < 4; ++i) popup.Slots[4 + i] = &BuildSlot(frame, i, 1190);
    // The counter that takes the reward in appears where the claim button was, over everything it flies past.
    Node& spot = kit::Piece(frame.GetNode().AddChild("RewardPanel")).Size({320, 100}).Top(1010);
    popup.RewardPanel = &BuildCurrencyPanel(spot, 320);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
