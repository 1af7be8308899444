#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace qv {

class Node;
class Component;

/// Starts tweens on one node. Each reads its start value when it begins to move, runs whether or not the node is
/// active, and ends when the node or the owner goes. Made by `Animate`.
class TweenBuilder {
public:
    TweenBuilder(Node& node, const Object& owner, Component* component = nullptr)
        : node(&node), owner(&owner), component(component) {}

    /// World (screen) position of the pivot.
    Tween Move(Vec2 to, Seconds span);
    Tween LocalMove(Vec2 to, Seconds span);
    Tween LocalMoveBy(Vec2 offset, Seconds span);
    Tween LocalX(float to, Seconds span);
    Tween LocalY(float to, Seconds span);
    Tween Scale(Vec2 to, Seconds span);
    Tween Scale(float to, Seconds span) { return Scale(Vec2{to, to}, span); }
    /// Degrees, counter-clockwise, to an angle or by an amount.
    Tween Rotate(float to, Seconds span);
    Tween RotateBy(float degrees, Seconds span);
    Tween Size(Vec2 to, Seconds span);
    Tween Width(float to, Seconds span);
    Tween Height(float to, Seconds span);
    /// The node's group opacity.
    Tween Alpha(float to, Seconds span);
    /// The colour of the component given to `Animate`, or else the node's first coloured component.
    Tween Color(qv::Color to, Seconds span);
    Tween Fill(float to, Seconds span);
    /// A number from `from` to `to`, handed to `onUpdate` at every step.
    Tween Value(float from, float to, Seconds span, std::function<void(float)> onUpdate);

private:
    template <class V, class Get, class Set>
    Tween Property(const Object& target, V to, Seconds span, Get get, Set set);

    Node* node;
    const Object* owner;
    Component* component;
};

/// Tweens on `node`, owned by it.
TweenBuilder Animate(Node& node);
/// Tweens on `node` that also end when `owner` goes: a page animating one of its parts.
TweenBuilder Animate(Node& node, const Object& owner);
/// Tweens on the node of `component`, owned by the component: they end when either goes.
TweenBuilder Animate(Component& component);
/// Tweens on a referenced node or component; a null handle throws.
template <class T>
TweenBuilder Animate(const Ref<T>& handle) {
    return Animate(*handle);
}
template <class T>
TweenBuilder Animate(const Ref<T>& handle, const Object& owner) {
    return Animate(*handle, owner);
}

}  // namespace qv
