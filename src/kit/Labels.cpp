/*
 * Builds single-line and wrapping text nodes. Heading goes through Label and renames the result,
 * while Paragraph sets `wrap` and takes its box from the caller.
 */
#include "engine/ui/Text.h"
#include "kit/Build.h"
#include "kit/Kit.h"

namespace qv::kit {

Piece Label(Parent to, std::string text, TextRole role, Color color) {
    Node& parent = to;
    const TextStyle style = Style(role, color);
    Node& node = build::Child(parent, "Label", {build::InnerWidth(parent), style.size * 1.5f});
    node.Add<qv::Text>(std::move(text), style);
    return Piece(node);
}

Piece Heading(Parent to, std::string text) {
    Node& parent = to;
    return Label(parent, std::move(text), TextRole::Heading).Name("Heading");
}

Piece Paragraph(Parent to, std::string text, Vec2 size, TextRole role, Color color) {
    Node& parent = to;
    TextStyle style = Style(role, color);
    style.wrap = true;
    Node& node = build::Child(parent, "Paragraph", size);
    node.Add<qv::Text>(std::move(text), style);
    return Piece(node);
}

}  // namespace qv::kit
