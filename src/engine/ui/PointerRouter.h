#pragma once

#include <utility>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/InputEvent.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class Engine;
class Component;

/// Turns the window's input into pointer events for the canvas, and keeps the frame's pointer state for code that
/// polls it. Hit-testing goes in drawing order, topmost first: only nodes with a graphic that takes the pointer are
/// hit, so a control under another gets nothing.
class PointerRouter {
public:
    /// Movement, in screen pixels, after which a press becomes a drag.
    static constexpr float DragThreshold = 10;

    explicit PointerRouter(Engine& engine) : engine(engine) {}

    void Queue(const InputEvent& event) { queued.push_back(event); }
    /// The engine's pass: handles what was queued since the last one.
    void Route();

    /// The topmost node that takes the pointer at `screenPoint`, or null.
    Node* HitTest(Vec2 screenPoint) const;

    bool IsDown() const { return down; }
    /// The pointer went down (or up) during this frame.
    bool PressedThisFrame() const { return pressedThisFrame; }
    bool ReleasedThisFrame() const { return releasedThisFrame; }
    bool BackPressedThisFrame() const { return backThisFrame; }
    /// True once for a press of the back key this frame: the first screen that takes it handles it.
    bool TakeBack() { return std::exchange(backUntaken, false); }
    Vec2 Position() const { return position; }
    /// Where the last press began.
    Vec2 PressPosition() const { return pressPosition; }
    bool IsDragging() const { return dragging; }

    /// Sends typing to `handler` (a component that is a `KeyHandler`), or to nobody.
    void SetFocus(Component* handler);
    Component* Focus() const { return focus.Get(); }

private:
    void Handle(const InputEvent& event);
    void Down(Vec2 at);
    void Move(Vec2 at);
    void Up(Vec2 at);
    void Wheel(Vec2 at, Vec2 steps);
    void Type(const InputEvent& event);
    PointerEvent Event(Vec2 at, Node* hit) const;

    Engine& engine;
    std::vector<InputEvent> queued;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    bool down = false;
    bool dragging = false;
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
    bool backThisFrame = false;
    bool backUntaken = false;
    Ref<Component> pressTarget, clickTarget, dragCandidate, dragTarget, focus;
};

/// The nearest handler of `kind` from `node` up, skipping those under a group that is not interactable; null if none.
Component* NearestHandler(Node* node, PointerHandler::Kind kind);

/// The current engine's pointer.
PointerRouter& GetPointer();

}  // namespace qv
