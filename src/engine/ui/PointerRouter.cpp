/*
 * Turns queued input into calls on handlers found by walking up the node tree from the node that
 * was hit. Route clears the frame's flags and passes each event to Handle, which picks the method
 * for its kind. Down fixes the press, click and drag targets for the whole gesture; Move may turn
 * the press into a drag, and Up ends it as a drag or a click. Typing skips hit-testing and goes to
 * the focused component.
 */
#include "engine/ui/PointerRouter.h"

#include "engine/core/Guarded.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"

namespace qv {
namespace {

bool Takes(const Node& node) {
    const Graphic* graphic = node.Get<Graphic>();
    return graphic && graphic->IsEnabled() && graphic->TakesPointer();
}

bool Inside(const Node& node, Vec2 screenPoint) {
    return node.LocalRect().Contains(node.ToLocal(screenPoint));
}

// Children are drawn after their parent and later siblings after earlier ones, so the walk runs backwards.
Node* HitIn(Node& node, Vec2 point) {
    // Returning before the children are visited takes the whole subtree out of the search, not
    // just this node.
    if (!node.IsActiveSelf() || node.IsDestroying() || HiddenByLayer(node)) return nullptr;
    if (auto* group = node.Get<Group>(); group && group->IsEnabled() && !group->blocksPointer) return nullptr;
    // Children may reach outside a clipping node, but they can't be hit there. Without a ClipRect
    // they can, since Inside is otherwise asked only about the node itself.
    if (node.Get<ClipRect>() && !Inside(node, point)) return nullptr;
    const auto& children = node.Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (Node* hit = HitIn(**child, point)) return hit;
    return Takes(node) && Inside(node, point) ? &node : nullptr;
}

bool Interactable(const Node& node) {
    for (const Node* at = &node; at; at = at->Parent())
        if (auto* group = at->Get<Group>(); group && group->IsEnabled() && !group->interactable) return false;
    return true;
}

// The target must be a PointerHandler, as the cast's result is not checked. Targets from
// NearestHandler meet this, having passed the same cast there.
template <class Call>
void Send(const Ref<Component>& target, const char* what, Call call) {
    if (!target || !target->IsActiveAndEnabled()) return;
    auto* handler = dynamic_cast<PointerHandler*>(target.Get());
    Guarded(what, [&] { call(*handler); });
}

}  // namespace

// The search ends at the first enabled handler of the kind, even when a group makes it
// non-interactable. It then returns null instead of looking further up, so a press on a disabled
// button does not act on a handler around it.
Component* NearestHandler(Node* node, PointerHandler::Kind kind) {
    for (Node* at = node; at; at = at->Parent())
        for (const auto& component : at->Components()) {
            auto* handler = dynamic_cast<PointerHandler*>(component.get());
            if (!handler || !component->IsActiveAndEnabled() || !(handler->PointerKinds() & kind)) continue;
            return Interactable(*at) ? component.get() : nullptr;
        }
    return nullptr;
}

Node* PointerRouter::HitTest(Vec2 screenPoint) const {
    // The persistent scene is drawn last, so it is tested first; then the scenes from the top.
    if (Node* hit = HitIn(engine.Persistent(), screenPoint)) return hit;
    const std::vector<Node*> scenes = engine.Scenes();
    for (auto scene = scenes.rbegin(); scene != scenes.rend(); ++scene)
        if (Node* hit = HitIn(**scene, screenPoint)) return hit;
    return nullptr;
}

void PointerRouter::Route() {
    // The flags hold from one Route to the next, so a frame without events must clear them too.
    pressedThisFrame = releasedThisFrame = backThisFrame = backUntaken = false;
    // The queue is emptied before the first event is handled, so what a handler queues meanwhile
    // waits for the next Route.
    for (const InputEvent& event : std::exchange(queued, {})) Handle(event);
}

void PointerRouter::Handle(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    switch (event.kind) {
        case Kind::PointerDown: return Down(event.position);
        case Kind::PointerMove: return Move(event.position);
        case Kind::PointerUp: return Up(event.position);
        case Kind::Wheel: return Wheel(event.position, event.wheel);
        case Kind::Back: backThisFrame = backUntaken = true; return;
        case Kind::Text:
        case Kind::Paste:
        case Kind::Backspace:
        case Kind::Enter: return Type(event);
        default: return;
    }
}

// The delta is taken from the stored position, so callers must build the event before they
// overwrite `position`.
PointerEvent PointerRouter::Event(Vec2 at, Node* hit) const {
    return {.position = at, .pressPosition = pressPosition, .delta = at - position, .hit = hit};
}

void PointerRouter::Down(Vec2 at) {
    // A second press without a release first ends the old gesture at its last position, so its
    // handlers still get their closing calls.
    if (down) Up(position);
    Node* hit = HitTest(at);
    pressPosition = at;
    const PointerEvent event = Event(at, hit);
    position = at;
    down = true;
    pressedThisFrame = true;
    dragging = false;
    // Each kind is looked up separately, so a press can belong to a button while a drag from the
    // same point belongs to the scroll view around it.
    pressTarget = NearestHandler(hit, PointerHandler::Press);
    clickTarget = NearestHandler(hit, PointerHandler::Click);
    dragCandidate = NearestHandler(hit, PointerHandler::Drag);
    dragTarget = nullptr;
    // Focus goes before the press handlers run, so focus they set is kept.
    if (focus && focus.Get() != clickTarget.Get()) SetFocus(nullptr);
    Send(pressTarget, "A press handler", [&](PointerHandler& h) { h.OnPointerDown(event); });
    Send(dragCandidate, "A drag handler", [&](PointerHandler& h) { h.OnPotentialDrag(event); });
}

void PointerRouter::Move(Vec2 at) {
    if (!down) {
        position = at;
        return;
    }
    const PointerEvent event = Event(at, HitTest(at));
    position = at;
    // Distance counts from the press, not from the last move: steps of 4 pixels in one direction
    // give 4, 8, then 12, and the third starts the drag.
    if (!dragging && dragCandidate && glm::length(at - pressPosition) >= DragThreshold) {
        dragging = true;
        dragTarget = dragCandidate;
        // A press that turns into a drag is no longer a click.
        clickTarget = nullptr;
        PointerEvent begin = event;
        // The first delta covers all movement since the press, from which a handler can judge the
        // drag's direction.
        begin.delta = at - pressPosition;
        Send(dragTarget, "A drag handler", [&](PointerHandler& h) { h.OnBeginDrag(begin); });
    }
    if (dragging) Send(dragTarget, "A drag handler", [&](PointerHandler& h) { h.OnDrag(event); });
}

void PointerRouter::Up(Vec2 at) {
    if (!down) return;
    // A release somewhere new counts as a move first. Let go 15 pixels away with no move in
    // between, and a drag begins and ends instead of a click.
    if (at != position) Move(at);
    Node* hit = HitTest(at);
    const PointerEvent event = Event(at, hit);
    down = false;
    releasedThisFrame = true;
    Send(pressTarget, "A press handler", [&](PointerHandler& h) { h.OnPointerUp(event); });
    if (dragging) {
        // A click needs the release to lead to the same handler as the press; the nodes hit may
        // differ, such as a button's label and its background.
        Send(dragTarget, "A drag handler", [&](PointerHandler& h) { h.OnEndDrag(event); });
    } else if (clickTarget && NearestHandler(hit, PointerHandler::Click) == clickTarget.Get()) {
        Send(clickTarget, "A click handler", [&](PointerHandler& h) { h.OnClick(event); });
    }
    dragging = false;
    pressTarget = clickTarget = dragCandidate = dragTarget = nullptr;
}

void PointerRouter::Wheel(Vec2 at, Vec2 steps) {
    Node* hit = HitTest(at);
    PointerEvent event = Event(at, hit);
    event.wheel = steps;
    Send(NearestHandler(hit, PointerHandler::Scroll), "A wheel handler", [&](PointerHandler& h) { h.OnScroll(event); });
}

void PointerRouter::SetFocus(Component* handler) {
    if (focus.Get() == handler) return;
    const Ref<Component> previous = focus;
    // The new focus is in place before the old handler hears of its loss, so Focus() already gives
    // the new one inside OnFocusLost.
    focus = handler;
    if (auto* keys = dynamic_cast<KeyHandler*>(previous.Get())) Guarded("A focus change", [&] { keys->OnFocusLost(); });
}

void PointerRouter::Type(const InputEvent& event) {
    auto* keys = dynamic_cast<KeyHandler*>(focus.Get());
    if (!keys || !focus->IsActiveAndEnabled()) return;
    using Kind = InputEvent::Kind;
    Guarded("Typing", [&] {
        if (event.kind == Kind::Backspace) {
            keys->OnBackspace();
        } else if (event.kind == Kind::Enter) {
            keys->OnEnter();
        } else {
            keys->OnText(event.text);
        }
    });
}

PointerRouter& GetPointer() {
    return Engine::Current()->GetPointer();
}

}  // namespace qv
