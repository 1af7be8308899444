#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// A component that knows how big its node would like to be.
class Sized {
public:
    virtual ~Sized() = default;
    virtual Vec2 PreferredSize() const = 0;
};

enum class Align { Start, Center, End };

/// Places the active children one after another: a row runs left to right, a column top to bottom. It sets their
/// anchors to its own lower left corner and their positions; sizes stay theirs unless `stretchAcross`.
class LinearLayout : public Component, public Sized {
public:
    enum class Axis { Row, Column };

    explicit LinearLayout(Axis axis = Axis::Row) : axis(axis) {}

    Axis axis;
    float spacing = 0;
    Insets padding;
    /// Across the axis: top, middle or bottom of a row; left, middle or right of a column.
    Align alignAcross = Align::Center;
    /// Along the axis, where the children sit when they leave room: from the left (top), centred, or to the right
    /// (bottom).
    Align alignAlong = Align::Start;
    /// Gives every child the full size across the axis, less the padding.
    bool stretchAcross = false;

    /// Places the children now.
    void Arrange();
    Vec2 PreferredSize() const override;
};

/// Sizes its node to what the node's `Sized` component (a layout or a label) prefers, along the chosen axes.
class FitToContent : public Component {
public:
    bool horizontal = true;
    bool vertical = true;

    void Fit();
};

/// Fits and arranges the subtree, children first. The engine runs it over every scene at the end of each frame.
void UpdateLayout(Node& root);

/// What a child counts as in a layout: its preferred size when it has one, else its size.
Vec2 LayoutSizeOf(const Node& node);

}  // namespace qv
