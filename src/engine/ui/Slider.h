#pragma once

#include <functional>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

class Node;

/// A value between `minValue` and `maxValue`, set by pressing or dragging along the node from left to right. It
/// stretches `fill` from the left edge to the value and puts `handle` at it.
class Slider : public Component, public PointerHandler {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    bool interactable = true;
    Ref<Node> fill;
    Ref<Node> handle;
    std::function<void(float)> onValueChanged;

    float Value() const { return value; }
    /// Clamped (and rounded, for whole numbers); `onValueChanged` hears a change when `notify`.
    void SetValue(float newValue, bool notify = true);
    float NormalizedValue() const;

    unsigned PointerKinds() const override { return Press | Drag; }
    void OnPointerDown(const PointerEvent& event) override { Follow(event); }
    void OnDrag(const PointerEvent& event) override { Follow(event); }
    void Start() override { Show(); }

private:
    void Follow(const PointerEvent& event);
    void Show();

    float value = 0;
};

}  // namespace qv
