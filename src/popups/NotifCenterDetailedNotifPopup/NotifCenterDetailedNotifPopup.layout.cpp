#include "popups/NotifCenterDetailedNotifPopup/NotifCenterDetailedNotifPopup.h"

#include "engine/ui/Text.h"
#include "frame/QVLocalizationManager.h"
#include "kit/Kit.h"

namespace qv {
namespace {

std::string Localized(std::string_view key) {
    const QVLocalizationManager* texts = QVLocalizationManager::Instance();
    return texts ? texts->GetLocalizedValue(key) : std::string();
}

}  // namespace

void BuildNotifCenterDetailedNotifPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<NotifCenterDetailedNotifPopup>();
    kit::Dim(root);
    // As high as a long announcement needs, so that a short one does not float in an empty well.
    auto frame = kit::Frame(root, {984, 1240}, {}).At({0, -30});
    popup.X1 = kit::CloseMark(frame);
    kit::Piece(*frame.GetNode().Find("Close")).OnClick(popup, &NotifCenterDetailedNotifPopup::CloseClicked);
    popup.HeaderText = kit::Piece(*frame.GetNode().Find("Ribbon"));
    kit::Glow(frame, 460, kit::palette::Nebula).Top(90);
    kit::Icon(frame, "icons/symbol_bell", {220, 220}).Top(210);
    auto well = kit::Well(frame, {900, 570}).Top(460);
    popup.Desc = kit::Paragraph(well, {}, {820, 510}, kit::TextRole::Body);
    Text& desc = *popup.Desc;
    TextStyle style = desc.Style();
    style.align = HAlign::Left;
    style.valign = VAlign::Top;
    desc.SetStyle(style);
    auto ok = kit::Button(frame, kit::Go, Localized("ok")).Name("OkBtn").Size({440, 140}).Bottom(40);
    ok.OnClick(popup, &NotifCenterDetailedNotifPopup::CloseClicked);
    popup.LoadingLayout = kit::LoadingOverlay(frame);
}

}  // namespace qv
