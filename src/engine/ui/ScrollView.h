#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class Node;

/// Moves `content` inside the viewport (this node's rectangle unless set; a `ClipRect` usually clips it) by dragging
/// and by the wheel. Beyond its ends the content stretches and springs back when elastic; after a fling it glides on
/// and slows down. A drag mostly across the directions this view scrolls goes to the scroll view around it, so a list
/// can sit in swipeable pages.
class ScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Unrestricted, Elastic, Clamped };

    Ref<Node> content;
    /// The rectangle the content is kept in; this node when not set.
    Ref<Node> viewport;
    bool horizontal = true;
    bool vertical = true;
    Movement movement = Movement::Elastic;
    /// Seconds the spring takes, roughly, to bring overstretched content back.
    float elasticity = 0.1f;
    bool inertia = true;
    /// The share of its speed a glide keeps after one second.
    float decelerationRate = 0.135f;
    /// Screen pixels per wheel step.
    float wheelStep = 60;

    std::function<void(Vec2 normalized)> onValueChanged;
    std::function<void(const PointerEvent&)> onBeginDrag, onEndDrag;

    /// Pixels a second.
    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void StopMovement() { velocity = {0, 0}; }
    bool IsDragging() const { return dragging; }

    /// 0 shows the left (bottom) end of the content and 1 the right (top) end; 0 too when it all fits.
    Vec2 NormalizedPosition() const;
    void SetNormalizedPosition(Vec2 value);
    void SetHorizontalNormalizedPosition(float value);
    void SetVerticalNormalizedPosition(float value);

    unsigned PointerKinds() const override { return Drag | Scroll; }
    /// A touch stops a glide.
    void OnPotentialDrag(const PointerEvent&) override { StopMovement(); }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;
    void Update(float seconds) override;

private:
    struct Bounds {
        Vec2 viewMin, viewSize, contentMin, contentSize;
    };
    Bounds Measure() const;
    /// What would bring the content, moved by `shift`, back inside its limits.
    Vec2 OffsetFor(Vec2 shift) const;
    void SetContentPosition(Vec2 position);
    void SetAxis(int axis, float value);
    ScrollView* Outer() const;
    const Node& View() const;

    bool dragging = false;
    Vec2 velocity{0, 0};
    Vec2 pointerStart{0, 0};
    Vec2 contentStart{0, 0};
    Vec2 previousPosition{0, 0};
    Vec2 lastNotified{-1, -1};
    Ref<ScrollView> routedTo;
};

/// Moves `value` toward `target` like a critically damped spring that takes about `smoothTime`; `speed` carries the
/// spring's speed between calls.
float SmoothDamp(float value, float target, float& speed, float smoothTime, float seconds);

}  // namespace qv
