#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandler.h"

namespace qv {

/// Catches taps on an object of the 2D world: `HandleClick` runs when a press that began on the object ends. The
/// node needs something that takes the pointer.
class OnClickHandler : public Component, public PointerHandler {
public:
    Callback HandleClick;

    unsigned PointerKinds() const override { return Press; }
    void OnPointerUp(const PointerEvent&) override { Invoke(HandleClick); }
};

}  // namespace qv
