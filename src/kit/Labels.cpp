#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv::kit {

Piece Label(Node& parent, std::string text, TextRole role, Color color) {
    const TextStyle style = Style(role, color);
    Node& node = build::Child(parent, "Label", {build::InnerWidth(parent), style.size * 1.5f});
    node.Add<qv::Text>(std::move(text), style);
    return Piece(node);
}

Piece Heading(Node& parent, std::string text) {
    return Label(parent, std::move(text), TextRole::Heading).Name("Heading");
}

Piece Paragraph(Node& parent, std::string text, Vec2 size, TextRole role, Color color) {
    TextStyle style = Style(role, color);
    style.wrap = true;
    Node& node = build::Child(parent, "Paragraph", size);
    node.Add<qv::Text>(std::move(text), style);
    return Piece(node);
}

}  // namespace qv::kit
