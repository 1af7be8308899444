#pragma once

#include <string>

#include "engine/core/Math.h"

namespace qv {

/// What the window hears, in screen pixels (y up). Mouse and touch both give the one pointer.
struct InputEvent {
    enum class Kind {
        PointerDown,
        PointerMove,
        PointerUp,
        Wheel,
        Text,
        Back,
        Backspace,
        Enter,
        Paste,
        Minimized,
        Restored,
        Resized,
        Quit,
    };
    Kind kind = Kind::PointerMove;
    Vec2 position{0, 0};
    /// Wheel steps, up and right positive.
    Vec2 wheel{0, 0};
    /// Typed or pasted UTF-8.
    std::string text;
};

}  // namespace qv
