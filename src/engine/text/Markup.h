#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"

namespace qv {

struct StyledChar {
    char32_t code = 0;
    Color color;
    /// In screen pixels at the label's own size.
    float size = 0;
    bool bold = false;
};

struct StyledText {
    std::vector<StyledChar> chars;
    /// Something tag-like was not understood and stays as text.
    bool broken = false;
};

/// Applies <color=…>, <size=…> and <b> with their closers. Tags it does not understand stay as text; with `markup`
/// off everything does.
StyledText ParseMarkup(std::u32string_view text, Color color, float size, bool markup);

}  // namespace qv
