#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "frame/QVLayoutItem.h"

namespace qv {

/// Shares one side of its node among its items by weight; margins and padding count in weights, not pixels.
/// `axis` 0 runs left to right, 1 bottom to top.
class QVWeightedLayout : public Component {
public:
    std::vector<Ref<QVLayoutItem>> Items;
    /// The margin at the start (left, or bottom) and at the end (right, or top).
    float LeftMargin = 0, RightMargin = 0;
    float ItemPadding = 0;

    /// Sizes and places the items now; their other coordinate stays.
    void UpdateUI();
    void Start() override;

protected:
    explicit QVWeightedLayout(int axis) : axis(axis) {}

private:
    int axis;
};

}  // namespace qv
