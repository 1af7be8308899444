#pragma once

namespace qv {
class Node;
}

namespace qv::kit {

/// Name of the invisible child that widens a small control's touch area.
inline constexpr const char* TouchAreaName = "Touch";

/// Gives a control at least the least touch area: an invisible child, centred, as large as the control and never
/// under 96 square. Call again after the control's size changes.
void FitTouchArea(Node& control);

}  // namespace qv::kit
