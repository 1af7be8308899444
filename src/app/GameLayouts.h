#pragma once

namespace qv {

class Layouts;

/// Fills the table from asset key to layout with every scene and screen that the game has.
void RegisterGameLayouts(Layouts& layouts);

}  // namespace qv
