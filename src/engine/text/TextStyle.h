#pragma once

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace qv {

enum class FontWeight { Bold, ExtraBold, Black };
enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

/// How a label looks. Sizes are in screen pixels.
struct TextStyle {
    FontWeight weight = FontWeight::Bold;
    float size = 32;
    Color color = Color::White;
    /// The width of the stroke behind the fill, as a fraction of the size; 0 = none.
    float outline = 0;
    Color outlineColor = Color::Black;
    /// Offset of a hard shadow in screen pixels (y up, so {0, -3} is lower); {0, 0} = none.
    Vec2 shadow{0, 0};
    Color shadowColor = Color::Black;
    HAlign align = HAlign::Center;
    VAlign valign = VAlign::Middle;
    bool wrap = false;
    /// Makes the text smaller, down to `minSize`, until it fits its box.
    bool shrinkToFit = false;
    float minSize = 18;
    /// The distance between baselines, as a multiple of the size.
    float lineSpacing = 1.15f;
    /// Reads <color=#hex>, <color=name>, <size=N>, <size=N%> and <b>, with their closers.
    bool markup = true;
    bool upperCase = false;
};

}  // namespace qv
