#pragma once

#include <string>

#include "engine/core/Math.h"

namespace qv {

class Node;

/// One pointer event, in screen pixels.
struct PointerEvent {
    Vec2 position{0, 0};
    /// Where the press began.
    Vec2 pressPosition{0, 0};
    /// Movement since the previous event of this gesture.
    Vec2 delta{0, 0};
    /// Wheel steps, up and right positive.
    Vec2 wheel{0, 0};
    /// The topmost node under the pointer.
    Node* hit = nullptr;
};

/// A component that hears the pointer. An event goes to the nearest handler of its kind, from the topmost node under
/// the pointer up through its parents; `PointerKinds` says which kinds this one takes.
class PointerHandler {
public:
    enum Kind : unsigned { Press = 1, Click = 2, Drag = 4, Scroll = 8 };

    virtual ~PointerHandler() = default;
    virtual unsigned PointerKinds() const = 0;

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The press ends, wherever the pointer is.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// A press and release over the same handler, with no drag between.
    virtual void OnClick(const PointerEvent&) {}
    /// A press that may become a drag: the drag handler under it hears of it at once, before any movement.
    virtual void OnPotentialDrag(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    virtual void OnScroll(const PointerEvent&) {}
};

/// A component that takes typing while it has the focus.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    /// Typed or pasted UTF-8.
    virtual void OnText(const std::string& utf8) = 0;
    virtual void OnBackspace() = 0;
    virtual void OnEnter() = 0;
    virtual void OnFocusLost() {}
};

}  // namespace qv
