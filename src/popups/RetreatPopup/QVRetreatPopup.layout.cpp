/*
 * Builds the retreat dialog over a dimmed backdrop, with the resume and retreat buttons side by
 * side.
 */
#include "popups/RetreatPopup/QVRetreatPopup.h"

#include "kit/Kit.h"
#include "kit/Texts.h"

namespace qv {

using kit::Localized;

void BuildRetreatPopup(Node& root) {
    root.Stretch();
    auto& popup = root.Add<QVRetreatPopup>();
    // The popup itself fades this piece, so it is kept apart from the dialog's content.
    popup.BackImg = kit::Dim(root);
    auto content = kit::Dialog(root, {980, 660}).Name("Content");
    kit::Ribbon(content, Localized("retreat_title"), kit::Red);
    kit::Glow(content, 380, kit::palette::Negative).At({0, 140});
    kit::Icon(content, "icons/symbol_pause", {150, 150}).At({0, 140});
    kit::Paragraph(content, Localized("retreat_desc"), {780, 170}).At({0, -30});
    auto resume = kit::Button(content, kit::Go, Localized("retreat_resume")).Name("Resume").Size({410, 132});
    // The buttons are 410 wide and centred at -225 and 225, so their inner edges lie at -20 and
    // 20, a gap of 40.
    popup.ResumeBtn = resume.At({-225, -210}).OnClick(popup, &QVRetreatPopup::ResumeClicked);
    auto leave = kit::Button(content, kit::Red, Localized("retreat_leave")).Name("Retreat").Size({410, 132});
    popup.RetreatBtn = leave.At({225, -210}).OnClick(popup, &QVRetreatPopup::RetreatClicked);
}

}  // namespace qv
