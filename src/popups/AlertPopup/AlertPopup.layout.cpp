/*
 * Builds the alert with empty texts and both buttons side by side, 210 to the left and right of
 * the middle; `SetData` later fills the texts and hides or centres buttons to suit the action
 * type.
 */
#include "popups/AlertPopup/AlertPopup.h"

#include "kit/Kit.h"

namespace qv {

void BuildAlertPopup(Node& root) {
    root.Stretch();
    auto& alert = root.Add<AlertPopup>();
    alert.AlphaLayout = kit::Dim(root);
    alert.Content = kit::Dialog(root, {900, 620});
    alert.Title = kit::Ribbon(alert.Content, {});
    alert.Desc = kit::Paragraph(alert.Content, {}, {780, 250}).At({0, 50});
    auto yes = kit::Button(alert.Content, kit::Go).Name("Btn1").At({-210, -200});
    alert.Btn1 = yes.OnClick(alert, &AlertPopup::Btn1Clicked);
    alert.Btn1Text = yes;
    auto no = kit::Button(alert.Content, kit::Red).Name("Btn2").At({210, -200});
    alert.Btn2 = no.OnClick(alert, &AlertPopup::Btn2Clicked);
    alert.Btn2Text = no;
}

}  // namespace qv
