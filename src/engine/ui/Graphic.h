#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/tween/Tinted.h"

namespace qv {

class DrawList;

/// Something the canvas draws in its node's rectangle; a node draws one. Whether it takes the pointer is up to
/// `SetTakesPointer`.
class Graphic : public Component, public Tinted {
public:
    Color GetColor() const override { return color; }
    void SetColor(Color value) override { color = value; }
    /// Multiplies the colour at drawing; a button darkens its graphic this way while it is pressed.
    void SetStateTint(Color tint) { stateTint = tint; }

    bool TakesPointer() const { return takesPointer; }
    void SetTakesPointer(bool on) { takesPointer = on; }

    /// `world` maps the node's coordinates to the screen; `opacity` is the groups' product down to this node.
    virtual void Draw(DrawList& list, const Affine& world, float opacity) const = 0;

protected:
    explicit Graphic(bool takesPointer) : takesPointer(takesPointer) {}
    Color DrawColor() const { return color * stateTint; }

private:
    Color color = Color::White;
    Color stateTint = Color::White;
    bool takesPointer;
};

/// Settings for a subtree, as a fading group has them: whether its controls answer and whether it takes the pointer
/// at all (when not, the pointer goes through to what lies below).
class Group : public Component {
public:
    bool interactable = true;
    bool blocksPointer = true;
};

/// Clips drawing and the pointer in the subtree to this node's rectangle.
class ClipRect : public Component {};

/// A layer of drawing. Switched off (`SetEnabled(false)`), its subtree is neither drawn nor touched, yet it keeps
/// running: cheaper than drawing a page that lies off screen, and unlike deactivating it stops no behaviour.
class Layer : public Component {};

/// Whether `node`'s subtree is left out of drawing and of the pointer by a switched-off layer.
inline bool HiddenByLayer(const Node& node) {
    const Layer* layer = node.Get<Layer>();
    return layer && !layer->IsEnabled();
}

}  // namespace qv
