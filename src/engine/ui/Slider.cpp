/*
 * Keeps a number within two limits and shows it through the anchors of `fill` and `handle`;
 * pointer input passes through Follow to SetValue, which stores the value and calls Show.
 */
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace qv {

void Slider::SetValue(float newValue, bool notify) {
    // The limits are sorted because std::clamp needs them in order, while minValue may be the
    // larger.
    newValue = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) newValue = std::round(newValue);
    const bool changed = newValue != value;
    value = newValue;
    Show();
    if (changed && notify) Invoke(onValueChanged, value);
}

float Slider::NormalizedValue() const {
    return maxValue == minValue ? 0 : (value - minValue) / (maxValue - minValue);
}

void Slider::Follow(const PointerEvent& event) {
    if (!interactable) return;
    const Rect area = GetNode().LocalRect();
    if (area.width <= 0) return;
    const float fraction = Clamp01((GetNode().ToLocal(event.position).x - area.x) / area.width);
    // Between 0 and 10, a press a quarter of the way along gives 2.5, or 3 with whole numbers.
    SetValue(Lerp(minValue, maxValue, fraction));
}

void Slider::Show() {
    const float fraction = NormalizedValue();
    if (fill) {
        fill->SetAnchors({0, 0}, {fraction, 1});
        fill->SetOffsets({0, 0}, {0, 0});
    }
    if (handle) {
        handle->SetAnchors({fraction, 0}, {fraction, 1});
        handle->SetPosition({0, 0});
        handle->SetSizeDelta({handle->SizeDelta().x, 0});
    }
}

}  // namespace qv
