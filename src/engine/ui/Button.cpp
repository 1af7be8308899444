/*
 * Turns pointer events into a button's pressed state, tint and click call, and derives from the
 * callbacks set on a PointerEvents which kinds it takes.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace qv {

void Button::SetInteractable(bool on) {
    interactable = on;
    // Otherwise a button switched off mid-press would look pressed when switched on again.
    if (!on) pressed = false;
    ShowState();
}

void Button::ShowState() {
    if (auto* graphic = GetNode().Get<Graphic>())
        graphic->SetStateTint(!interactable ? disabledTint : pressed ? pressedTint : Color::White);
}

void Button::OnPointerDown(const PointerEvent&) {
    pressed = interactable;
    ShowState();
}

void Button::OnPointerUp(const PointerEvent&) {
    pressed = false;
    ShowState();
}

void Button::OnClick(const PointerEvent&) {
    if (interactable) Invoke(onClick);
}

unsigned PointerEvents::PointerKinds() const {
    unsigned kinds = 0;
    if (onDown || onUp) kinds |= Press;
    if (onClick) kinds |= Click;
    if (onBeginDrag || onDrag || onEndDrag) kinds |= Drag;
    if (onScroll) kinds |= Scroll;
    return kinds;
}

}  // namespace qv
