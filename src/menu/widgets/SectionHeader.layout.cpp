/*
 * Builds the two forms of a section header. Both leave the title empty and the button visible
 * until Init sets the text and decides whether the button stays. The buttons call the component's
 * OnClick rather than a callback of their own, so Init can change the action without rewiring
 * them.
 */
#include "menu/widgets/SectionHeader.h"

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "kit/Kit.h"

namespace qv {

SectionHeader& BuildSectionHeader(Node& parent, float width) {
    Node& node = parent.AddChild("SectionHeader");
    // With the left corner on the parent's middle, a centred header needs x = -width / 2, such as
    // -480 for a width of 960.
    node.SetAnchors({0.5f, 1}).SetPivot({0, 1}).SetSize({width, 95});
    auto& header = node.Add<SectionHeader>();
    kit::Icon(node, "ui/divider", {width, 12}).At({0, -4});
    // Keeps 200 of the width free of text, so `width` has to be more than 200.
    header.HeaderText = kit::Label(node, "", kit::TextRole::Heading).Name("HeaderText").Size({width - 200, 70});
    header.HeaderButton = kit::IconButton(node, kit::Blue, "icons/symbol_info")
                              .Name("HeaderButton")
                              .Size({64, 64})
                              .Right(10)
                              .OnClick(header, &SectionHeader::OnClick);
    return header;
}

SectionHeader& BuildSectionHeader(Node& parent, const std::string& buttonLabel) {
    Node& node = parent.AddChild("Section");
    node.SetSize({960, 80});
    auto& header = node.Add<SectionHeader>();
    header.HeaderText = kit::Label(node, "", kit::TextRole::Heading, kit::palette::RimLight)
                            .Size({600, 60})
                            .Left(8)
                            .Align(HAlign::Left);
    header.HeaderButton = kit::Button(node, kit::Blue, buttonLabel)
                              .Name("Shop")
                              .Size({300, 90})
                              .Right(0)
                              .OnClick(header, &SectionHeader::OnClick);
    return header;
}

}  // namespace qv
