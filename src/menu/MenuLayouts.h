#pragma once

namespace qv {

class Layouts;

/// Enters the main scene's layout under its key, "MainScene".
void RegisterMenuLayouts(Layouts& layouts);

}  // namespace qv
