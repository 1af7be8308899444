#include "kit/ProgressBar.h"

#include <algorithm>
#include <string>

#include "engine/ui/Picture.h"
#include "engine/ui/Text.h"

namespace qv::kit {

void ProgressBar::SetValue(int value, int max) {
    const int shown = std::clamp(value, 0, std::max(max, 0));
    share = max > 0 ? static_cast<float>(shown) / static_cast<float>(max) : 0;
    if (Fill) {
        // A sliced fill keeps its rounded ends; it is narrowed rather than cut.
        Node& fill = Fill->GetNode();
        const float full = fill.Parent()->Size().x - 2 * fill.Position().x;
        fill.SetWidth(std::max(share * full, 0.0f));
        fill.SetActive(share > 0);
    }
    if (Figure) Figure->SetText(std::to_string(shown) + "/" + std::to_string(max));
}

}  // namespace qv::kit
