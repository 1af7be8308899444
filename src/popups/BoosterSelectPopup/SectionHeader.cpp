/*
 * Builds a section's title row and runs its button's action. The button is wired once, when the
 * row is built, to OnClick, which calls whatever action Init stored last; Init can therefore
 * change the action without rewiring, and an empty action hides the button.
 */
#include "popups/BoosterSelectPopup/SectionHeader.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {

void SectionHeader::Init(const std::string& header, std::function<void()> action) {
    HeaderText->SetText(header);
    onClick = std::move(action);
    HeaderButton->SetActive(static_cast<bool>(onClick));
}

void SectionHeader::OnClick() {
    if (onClick) onClick();
}

SectionHeader& BuildSectionHeader(Node& parent, const std::string& buttonLabel) {
    Node& node = parent.AddChild("Section");
    node.SetSize({960, 80});
    Ref<Text> text = kit::Label(node, "", kit::TextRole::Heading, kit::palette::RimLight).Size({600, 60}).Left(8);
    TextStyle style = text->Style();
    style.align = HAlign::Left;
    text->SetStyle(style);
    kit::Piece button = kit::Button(node, kit::Blue, buttonLabel).Name("Shop").Size({300, 90}).Right(0);
    auto& header = node.Add<SectionHeader>();
    header.HeaderText = text;
    header.HeaderButton = button;
    // The lambda holds a plain reference, so it must not outlive the header.
    button.OnClick(WhileAlive(header, [&header] { header.OnClick(); }));
    return header;
}

}  // namespace qv
