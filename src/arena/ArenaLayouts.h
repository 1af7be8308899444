#pragma once

namespace qv {

/// Registers the match page "GamePage" and the arenas "Arena1" to "Arena3" with the current engine's layouts.
void RegisterMatchLayouts();

/// Field placement on the 1080 by 1920 screen at rest: the bottom-left corner and the pixels per field unit.
namespace FieldPlace {
inline constexpr float Left = 104.8f, Bottom = 174.7f, Scale = 0.9846f, Width = 884 * Scale, Height = 1595 * Scale;
/// Half the thickness of a wall's tube: its inner face lies on the field's edge, where the ball turns.
inline constexpr float Tube = 13;
}  // namespace FieldPlace

}  // namespace qv
