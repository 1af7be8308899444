/*
 * Builds the notification centre's panel and, on request, its rows and reward icons.
 * `BuildNotifCenterPopup` makes the frame, the list and the empty note once; the popup then calls
 * `BuildNotifCenterItem` for each row it lists, and the row calls `BuildNotifCenterReward` for
 * each reward. The builders only place nodes and wire taps; the texts and states of a row come
 * from its `SetData`.
 */
#include "popups/NotifCenterPopup/NotifCenterPopup.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"
#include "popups/Shared/RowCulling.h"

namespace qv {
namespace {

// The list starts 130 below the panel's top and so ends at 130 + 1380 = 1510, 50 short of the
// panel's 1560. Rows are 40 narrower than the list.
constexpr Vec2 PanelSize{984, 1560}, ListSize{936, 1380};
constexpr float RowWidth = 896;

using kit::Localized;

}  // namespace

NotifCenterItem& BuildNotifCenterItem(Node& parent, float top) {
    // The info height is only a starting size; `SetData` gives the row the height of its type.
    Node& row = kit::ListRow(parent, {RowWidth, NotifCenterItem::InfoHeight}).Name("Announcement").Top(top);
    RowCulling::Track(row);
    auto& item = row.Add<NotifCenterItem>();
    row.Add<Button>().OnClick(WhileAlive(item, [&item] { item.Selected(); }));
    kit::Icon(row, "icons/symbol_bell", {84, 84}).Top(36).Left(36);
    item.Header =
        kit::Label(row, {}, kit::TextRole::Value).Size({540, 52}).Top(40).Left(140).Align(HAlign::Left, VAlign::Top);
    item.Desc =
        kit::Paragraph(row, {}, {700, 150}, kit::TextRole::Body).Top(100).Left(140).Align(HAlign::Left, VAlign::Top);
    // The strip and the action button hang from the bottom edge, the title and text from the top,
    // so a change of row height moves the two groups apart or together. In a reward row the strip
    // starts at 470 - 40 - 100 = 330, below the text's end at 250.
    item.RewardsContainer = kit::Piece(row.AddChild("Rewards")).Size({700, 100}).Bottom(40).Left(140);
    // Worded, so that it does not read as the popup's own close mark.
    auto remove = kit::Button(row, kit::Red, Localized("announcement_delete")).Name("DeleteBtn").Size({200, 84});
    item.DeleteBtn = remove.Top(28).Right(28).OnClick(item, &NotifCenterItem::DeleteClicked);
    // Wide enough for the longest of its words, "GÖRÜNTÜLE", at the button size.
    auto btn = kit::Button(row, kit::Go).Name("Btn").Size({300, 110}).Bottom(36).Right(36);
    item.Btn = btn.OnClick(item, &NotifCenterItem::BtnClicked);
    // The button is built without a word, since the row's type decides between "claim" and "view"
    // when it is drawn.
    item.BtnText = btn;
    return item;
}

void BuildNotifCenterReward(Node& strip, std::string_view sprite, int amount, int index) {
    // Icons sit 200 apart from 30 on: index 0 at 30, 1 at 230, 2 at 430.
    auto well = kit::Amount(strip, sprite, std::to_string(amount) + "x", 170).Left(30 + 200.0f * index);
    well.GetNode().SetName("Reward");
}

void BuildNotifCenterPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<NotifCenterPopup>();
    kit::Dim(root);
    auto frame = kit::Frame(root, PanelSize, Localized("announcements")).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &NotifCenterPopup::CloseClicked);
    auto list = kit::List(frame, ListSize).Top(130);
    popup.ScrollContent = CulledContent(list);
    // A child of the list and not of its scrolling content, so it is separate from the rows. The
    // popup switches it as the row count reaches or leaves zero.
    Node& empty = kit::Piece(list.GetNode().AddChild("NoNotifPanel")).Size({760, 420});
    kit::Glow(empty, 420, kit::palette::Nebula).At({0, 60});
    kit::Icon(empty, "icons/symbol_bell", {200, 200}).At({0, 60});
    kit::Label(empty, Localized("no_announcements"), kit::TextRole::Heading).Size({760, 60}).At({0, -90});
    kit::Label(empty, Localized("no_announcements_desc"), kit::TextRole::Body, kit::palette::TextSecondary)
        .Size({760, 50})
        .At({0, -160});
    popup.NoNotifPanel = empty;
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
