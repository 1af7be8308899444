#include "popups/AlertPopup/AlertPopup.h"

#include "kit/Kit.h"

namespace qv {

void BuildAlertPopup(Node& root) {
    root.Stretch();
    auto& alert = root.Add<AlertPopup>();
    alert.AlphaLayout = kit::Dim(root);
    alert.Content = kit::Dialog(root, {900, 620});
    alert.Title = kit::Ribbon(*alert.Content, {});
    alert.Desc = kit::Paragraph(*alert.Content, {}, {780, 250}).At({0, 50});
    alert.Btn1 = kit::Button(*alert.Content, kit::Go).At({-210, -200}).OnClick(alert, &AlertPopup::Btn1Clicked);
    alert.Btn2 = kit::Button(*alert.Content, kit::Red).At({210, -200}).OnClick(alert, &AlertPopup::Btn2Clicked);
    alert.Btn1Text = kit::Piece(*alert.Btn1);
    alert.Btn2Text = kit::Piece(*alert.Btn2);
}

}  // namespace qv
