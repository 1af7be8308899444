/*
 * Builds the update dialog: a dimmed full-screen root, a swap icon over a glow, two texts and one
 * button bound to UpdateClicked. Both texts are created empty and kept on the popup, as the button
 * is.
 */
#include "popups/ForceUpdatePopup/QVForceUpdatePopup.h"

#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {

void BuildForceUpdatePopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVForceUpdatePopup>();
    kit::Dim(root);
    auto content = kit::Dialog(root, {900, 760}).Name("Content");
    // Glow and icon share one centre, so they must be moved together.
    kit::Glow(content, 420, kit::palette::Me).At({0, 170});
    kit::Icon(content, "icons/symbol_swap", {190, 190}).At({0, 170});
    popup.Text1 = kit::Label(content, {}, kit::TextRole::Heading).Name("Text1").Size({820, 80}).At({0, -10});
    popup.Text2 = kit::Paragraph(content, {}, {780, 110}, kit::TextRole::Body, kit::palette::TextSecondary)
                      .Name("Text2")
                      .At({0, -115});
    auto update = kit::Button(content, kit::Go, kit::Localized("update_button")).Name("Update").Size({520, 140});
    popup.UpdateBtn = update.At({0, -265}).OnClick(popup, &QVForceUpdatePopup::UpdateClicked);
}

}  // namespace qv
