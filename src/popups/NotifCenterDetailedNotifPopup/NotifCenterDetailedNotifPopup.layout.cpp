/*
 * Lays out the detail page: a frame with a bell, a text well and an OK button, whose texts stay
 * empty until the popup's `Init` fills them.
 */
#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"

#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {
namespace {

using kit::Localized;

}  // namespace

void BuildNotifCenterDetailedNotifPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<NotifCenterDetailedNotifPopup>();
    kit::Dim(root);
    // As high as a long announcement needs, so that a short one does not float in an empty well.
    auto frame = kit::Frame(root, {984, 1240}, {}).At({0, -30});
    kit::CloseArms(frame, popup.X1, popup.X2);
    // "Close" and "Ribbon" are found by name among the nodes that `kit::Frame` made, so both must
    // exist by now. The frame gets an empty title because the ribbon's text is the announcement's
    // own.
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &NotifCenterDetailedNotifPopup::CloseClicked);
    popup.HeaderText = kit::Piece(*frame.GetNode().Find("Ribbon"));
    kit::Glow(frame, 460, kit::palette::Nebula).Top(90);
    kit::Icon(frame, "icons/symbol_bell", {220, 220}).Top(210);
    // The well ends at 460 + 570 = 1030 and the button starts at 1240 - 40 - 140 = 1060, which
    // leaves 30 between them. A change to one height has to keep that sum.
    auto well = kit::Well(frame, {900, 570}).Top(460);
    popup.Desc = kit::Paragraph(well, {}, {820, 510}, kit::TextRole::Body).Align(HAlign::Left, VAlign::Top);
    auto ok = kit::Button(frame, kit::Go, Localized("ok")).Name("OkBtn").Size({440, 140}).Bottom(40);
    ok.OnClick(popup, &NotifCenterDetailedNotifPopup::CloseClicked);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
