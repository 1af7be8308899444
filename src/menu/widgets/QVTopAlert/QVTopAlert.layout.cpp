/*
 * Builds the alert banner's nodes and wires them into its QVTopAlert component. The description,
 * the progress bar and the buttons share the lower part of the banner, and the component shows
 * what each alert needs. Positions given here matter beyond the first look: the component's Start
 * reads the banner's height and takes the buttons' places as their homes.
 */
#include "menu/widgets/QVTopAlert/QVTopAlert.h"

#include "engine/scene/Node.h"
#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"
#include "kit/ProgressBar.h"

namespace qv {

QVTopAlert& BuildTopAlert(Node& parent) {
    Node& node = parent.AddChild("TopAlert");
    // Hangs from its top edge: one height up it is out of sight, at the parent's top it is fully in.
    node.SetSize({1024, 200}).SetPivot({0.5f, 1});
    auto& alert = node.Add<QVTopAlert>();
    // The order is fixed by GetIconSprite, which takes index 1 for a challenge and index 0 for
    // everything else.
    alert.Icons = {"icons/symbol_missions", "icons/symbol_podium"};
    kit::Panel(node, node.Size(), kit::Look::Special).GetNode().Stretch();
    alert.Icon = kit::Icon(node, "icons/symbol_missions", {130, 130}).Name("Icon").At({-410, 0});
    alert.Title = kit::Label(node, "", kit::TextRole::Heading).Name("Title").Size({760, 56}).At({60, 40});
    alert.Title->SetStyle([&] {
        TextStyle style = alert.Title->Style();
        style.align = HAlign::Left;
        // A progress alert puts its description in the title, so the text can be longer than a
        // usual heading.
        style.shrinkToFit = true;
        return style;
    }());
    alert.Desc = kit::Paragraph(node, "", {760, 80}).Name("Desc").At({60, -36});
    auto bar = kit::Progress(node, 620).Name("ProgressSlider").At({-10, -40});
    alert.ProgressSlider = Ref<kit::ProgressBar>(bar.GetNode().Get<kit::ProgressBar>());
    // The bar's own figure gives way to `ProgressValue`, which shows the gain instead.
    if (alert.ProgressSlider->Figure) alert.ProgressSlider->Figure->GetNode().SetActive(false);
    alert.ProgressValue =
        kit::Label(node, "", kit::TextRole::Value, kit::palette::Positive).Name("ProgressValue").Size({120, 50});
    alert.ProgressValue->GetNode().SetPosition({380, -40});
    auto yes = kit::Button(node, kit::Go).Name("Btn1").Size({220, 90}).At({200, -50});
    alert.Btn1 = yes.OnClick(alert, &QVTopAlert::Btn1Clicked);
    alert.Btn1Text = yes;
    // The buttons are 220 wide and their positions 220 apart, so they meet without overlapping;
    // widening one means moving the other.
    auto no = kit::Button(node, kit::Red).Name("Btn2").Size({220, 90}).At({420, -50});
    alert.Btn2 = no.OnClick(alert, &QVTopAlert::Btn2Clicked);
    alert.Btn2Text = no;
    for (Node* button : {alert.Btn1.Get(), alert.Btn2.Get()}) button->SetActive(false);
    return alert;
}

}  // namespace qv
