#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace qv {

class Node;

/// What the shared tooltip shows and where.
struct TooltipData {
    /// Highlighted above the text when not empty.
    std::string Title;
    std::string Txt;
    /// The thing tapped; the bubble points at its rectangle.
    Ref<Node> Obj;
    /// The widest a single-line text may be before it wraps; 0 keeps the tooltip's own limit.
    int Width = 0;
};

}  // namespace qv
