/*
 * Implements the chained setters of `Piece`, which change the node at once and return a copy of
 * the handle. Placement goes through AnchorOn, which moves anchors and pivot together, and changes
 * of text style go through Restyle. Setters that need a label or button do nothing on a piece
 * without one, so a chain can go on regardless.
 */
#include "kit/Pieces.h"

#include "engine/ui/Text.h"
#include "kit/ThemedButton.h"
#include "kit/TouchArea.h"

namespace qv::kit {
namespace {

// Puts both anchors and the pivot at the same point of one axis, so that a position there measures
// from the parent's edge to the node's matching edge. The other axis keeps its anchors and pivot,
// which lets Left and Top be combined.
void AnchorOn(Node& node, int axis, float anchor) {
    Vec2 min = node.AnchorMin(), max = node.AnchorMax(), pivot = node.Pivot();
    // Read before the anchors change, because a stretched node's size depends on them; SetSize
    // puts it back afterwards.
    Vec2 size = node.Size();
    (axis == 0 ? min.x : min.y) = anchor;
    (axis == 0 ? max.x : max.y) = anchor;
    (axis == 0 ? pivot.x : pivot.y) = anchor;
    node.SetAnchors(min, max).SetPivot(pivot).SetSize(size);
}

/// Changes the style of the piece's label, where it has one.
template <class Change>
void Restyle(Node& node, Change change) {
    if (auto* label = node.GetInChildren<Text>()) {
        // Edits a copy of the present style, so whatever `change` leaves alone survives: aligning
        // across keeps the vertical alignment.
        TextStyle style = label->Style();
        change(style);
        label->SetStyle(style);
    }
}

}  // namespace

// Resets both axes, so it undoes an earlier Top or Left in the same chain.
Piece Piece::At(Vec2 offset) const {
    AnchorOn(*node, 0, 0.5f);
    AnchorOn(*node, 1, 0.5f);
    node->SetPosition(offset);
    return *this;
}

Piece Piece::Top(float distance) const {
    AnchorOn(*node, 1, 1);
    // y runs upwards, hence the sign: Top(20) sets y to -20, and a negative distance lifts the
    // piece over the parent's edge.
    node->SetY(-distance);
    return *this;
}

Piece Piece::Bottom(float distance) const {
    AnchorOn(*node, 1, 0);
    node->SetY(distance);
    return *this;
}

Piece Piece::Left(float distance) const {
    AnchorOn(*node, 0, 0);
    node->SetX(distance);
    return *this;
}

Piece Piece::Right(float distance) const {
    AnchorOn(*node, 0, 1);
    node->SetX(-distance);
    return *this;
}

Piece Piece::Size(Vec2 size) const {
    node->SetSize(size);
    // The button's look and the touch area are brought up to date after SetSize, so that both see
    // the new size.
    if (auto* button = node->Get<ThemedButton>()) button->Refresh();
    FitTouchArea(*node);
    return *this;
}

Piece Piece::Name(std::string name) const {
    node->SetName(std::move(name));
    return *this;
}

Piece Piece::Active(bool on) const {
    node->SetActive(on);
    return *this;
}

Piece Piece::Opacity(float value) const {
    node->SetOpacity(value);
    return *this;
}

Piece Piece::Text(std::string text) const {
    if (auto* label = node->GetInChildren<qv::Text>()) label->SetText(std::move(text));
    return *this;
}

Piece Piece::Align(HAlign across) const {
    Restyle(*node, [across](TextStyle& style) { style.align = across; });
    return *this;
}

Piece Piece::Align(HAlign across, VAlign down) const {
    Restyle(*node, [across, down](TextStyle& style) {
        style.align = across;
        style.valign = down;
    });
    return *this;
}

Piece Piece::Shrinks() const {
    Restyle(*node, [](TextStyle& style) { style.shrinkToFit = true; });
    return *this;
}

Piece Piece::Plain() const {
    Restyle(*node, [](TextStyle& style) { style.markup = false; });
    return *this;
}

Piece Piece::OnClick(Callback handler) const {
    // Looks on the node itself, not its children, so the handle must be the button's own.
    if (auto* button = node->Get<qv::Button>()) button->OnClick(std::move(handler));
    return *this;
}

Piece Piece::Disabled(bool on) const {
    if (auto* button = node->Get<ThemedButton>()) button->SetDisabled(on);
    return *this;
}

}  // namespace qv::kit
