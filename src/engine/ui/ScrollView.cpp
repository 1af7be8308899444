/*
 * Scrolls by changing the content node's position, with limits worked out in the viewport's
 * coordinates. Measure gives both rectangles there, and OffsetFor turns them into the correction
 * that dragging, the wheel and Update share. A drag sets the position directly while Update
 * measures its speed; after release Update uses that speed to glide, or springs the content back.
 * Update also reports changes of the normalized position, whatever caused them.
 */
#include "engine/ui/ScrollView.h"

#include <glm/common.hpp>

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace qv {
namespace {

// The farther content is pulled past its end, the less it follows the finger, never beyond the view's size.
float Rubber(float overStretch, float viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 100, a pull of 100 gives (1 - 1 / 1.55) * 100, about 35, and a pull of 1000
    // only about 85.
    return (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize * (overStretch < 0 ? -1.0f : 1.0f);
}

}  // namespace

float SmoothDamp(float value, float target, float& speed, float smoothTime, float seconds) {
    // The floor keeps the division below finite when the time is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2 / smoothTime;
    const float x = omega * seconds;
    // A cheap approximation of exp(-x), which stays between 0 and 1 for any step that is not
    // negative.
    const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = value - target;
    const float temp = (speed + omega * change) * seconds;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // Never past the target.
    if ((target - value > 0) == (result > target)) {
        result = target;
        speed = seconds > 0 ? (result - target) / seconds : 0;
    }
    return result;
}

// The content may sit deeper than a direct child of the viewport, so its rectangle is taken through the screen into
// the viewport's coordinates.
const Node& ScrollView::View() const {
    return viewport ? *viewport : GetNode();
}

ScrollView::Bounds ScrollView::Measure() const {
    const Rect view = View().LocalRect();
    // Without content the view stands in for it, so there is no room to scroll and nothing to
    // correct.
    if (!content) return {view.Min(), view.Size(), view.Min(), view.Size()};
    const Rect inner = content->LocalRect();
    const Affine toView = View().WorldMatrix().Inverse() * content->WorldMatrix();
    const Vec2 a = toView.Apply(inner.Min()), b = toView.Apply(inner.Max());
    // Mirrored content swaps its corners on the way into the view; min and abs keep the size
    // positive.
    return {view.Min(), view.Size(), glm::min(a, b), glm::abs(b - a)};
}

// `shift` is a move not yet made, so callers can test a position before setting it. An axis that
// does not scroll gets no correction.
Vec2 ScrollView::OffsetFor(Vec2 shift) const {
    if (movement == Movement::Unrestricted) return {0, 0};
    const Bounds b = Measure();
    Vec2 offset{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        const float min = b.contentMin[axis] + shift[axis];
        const float max = min + b.contentSize[axis];
        const float viewMin = b.viewMin[axis], viewMax = viewMin + b.viewSize[axis];
        // Content smaller than the view rests at its start: left, or top.
        if (b.contentSize[axis] <= b.viewSize[axis]) {
            offset[axis] = (axis == 0 ? viewMin - min : viewMax - max);
        } else if (min > viewMin) {
            // With a view from 0 to 100, content from 20 to 320 leaves a gap at the start and gets
            // -20; content from -250 to 50 gets 50.
            offset[axis] = viewMin - min;
        } else if (max < viewMax) {
            offset[axis] = viewMax - max;
        }
    }
    return offset;
}

void ScrollView::SetContentPosition(Vec2 position) {
    if (!content) return;
    Vec2 current = content->Position();
    if (horizontal) current.x = position.x;
    if (vertical) current.y = position.y;
    content->SetPosition(current);
}

Vec2 ScrollView::NormalizedPosition() const {
    const Bounds b = Measure();
    Vec2 normalized{0, 0};
    for (int axis = 0; axis < 2; ++axis) {
        const float room = b.contentSize[axis] - b.viewSize[axis];
        // With a view from 0 to 100 and content from -150 to 150, the room is 200 and the result
        // 150 / 200 = 0.75. Overstretched content gives values below 0 or above 1.
        if (room > 0) normalized[axis] = (b.viewMin[axis] - b.contentMin[axis]) / room;
    }
    return normalized;
}

// The inverse of NormalizedPosition for one axis. It moves the content by the difference between
// the wanted and present edge, because the node's position need not be that edge. It neither
// limits `value` nor asks whether the axis scrolls.
void ScrollView::SetAxis(int axis, float value) {
    if (!content) return;
    const Bounds b = Measure();
    const float room = std::max(0.0f, b.contentSize[axis] - b.viewSize[axis]);
    const float wantedMin = b.viewMin[axis] - value * room;
    Vec2 position = content->Position();
    position[axis] += wantedMin - b.contentMin[axis];
    content->SetPosition(position);
}

void ScrollView::SetNormalizedPosition(Vec2 value) {
    SetAxis(0, value.x);
    SetAxis(1, value.y);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    SetAxis(0, value);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    SetAxis(1, value);
}

ScrollView* ScrollView::Outer() const {
    Node* parent = GetNode().Parent();
    return parent ? parent->GetInParents<ScrollView>() : nullptr;
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    const Vec2 d = event.delta;
    // In a view that scrolls only vertically, a first delta of (12, 3) goes to the outer view and
    // (3, 12) stays here. The choice holds until the drag ends, and without an outer view this one
    // takes the drag.
    const bool across = (!horizontal && std::abs(d.x) > std::abs(d.y)) || (!vertical && std::abs(d.y) > std::abs(d.x));
    routedTo = across ? Outer() : nullptr;
    if (routedTo) return routedTo->OnBeginDrag(event);
    if (!content) return;
    dragging = true;
    velocity = {0, 0};
    // Starting from the press point lets the content make up the distance covered before the drag
    // was recognized.
    pointerStart = View().ToLocal(event.pressPosition);
    contentStart = content->Position();
    Invoke(onBeginDrag, event);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (routedTo) return routedTo->OnDrag(event);
    if (!dragging || !content) return;
    // The position is computed from the drag's start each time, so limits applied on the way don't
    // add up and the content returns with the finger.
    Vec2 position = contentStart + (View().ToLocal(event.position) - pointerStart);
    const Vec2 offset = OffsetFor(position - content->Position());
    position += offset;
    if (movement == Movement::Elastic) {
        const Bounds b = Measure();
        // The content was just put back at its end; an elastic view now gives part of the pull
        // back. Pulled 20 past the end of a view of 100, it shows about 9.9.
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0) position[axis] -= Rubber(offset[axis], b.viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (routedTo) {
        const Ref<ScrollView> outer = std::exchange(routedTo, nullptr);
        if (outer) outer->OnEndDrag(event);
        return;
    }
    if (!dragging) return;
    dragging = false;
    Invoke(onEndDrag, event);
}

void ScrollView::OnScroll(const PointerEvent& event) {
    if (!content) return;
    Vec2 step = event.wheel;
    // A view that scrolls one way only takes the usual up and down wheel for it.
    if (horizontal && !vertical && step.x == 0) step = {-step.y, 0};
    Vec2 position = content->Position() + Vec2{-step.x, -step.y} * wheelStep;
    // The wheel stops at the ends even in an elastic view; only a drag stretches it.
    if (movement != Movement::Unrestricted) position += OffsetFor(position - content->Position());
    SetContentPosition(position);
}

void ScrollView::Update(float seconds) {
    if (!content || seconds <= 0) return;
    const Vec2 offset = OffsetFor({0, 0});
    if (!dragging && (offset != Vec2{0, 0} || velocity != Vec2{0, 0})) {
        Vec2 position = content->Position();
        for (int axis = 0; axis < 2; ++axis) {
            // The spring takes an overstretched axis even when inertia is off. Speeds below 1
            // count as rest, so the movement comes to an end.
            if (movement == Movement::Elastic && offset[axis] != 0) {
                float speed = velocity[axis];
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                velocity[axis] = std::abs(speed) < 1 ? 0 : speed;
            } else if (inertia) {
                // The power makes the slowdown independent of the frame rate: at 0.135, two steps
                // of half a second each keep about 0.367, together 0.135.
                velocity[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity[axis]) < 1) velocity[axis] = 0;
                position[axis] += velocity[axis] * seconds;
            } else {
                velocity[axis] = 0;
            }
        }
        if (movement == Movement::Clamped) position += OffsetFor(position - content->Position());
        SetContentPosition(position);
    }
    if (dragging && inertia) {
        const Vec2 measured = (content->Position() - previousPosition) / seconds;
        // Blending smooths uneven frames, and a finger held still lets the speed fade, so a pause
        // before release weakens the fling. This must come before previousPosition is updated.
        velocity = Lerp(velocity, measured, std::min(1.0f, seconds * 10));
    }
    previousPosition = content->Position();
    const Vec2 normalized = NormalizedPosition();
    if (normalized != lastNotified) {
        lastNotified = normalized;
        Invoke(onValueChanged, normalized);
    }
}

}  // namespace qv
