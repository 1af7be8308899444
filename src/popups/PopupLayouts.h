#pragma once

namespace qv {

class Layouts;

/// Enters every popup's layout under its asset key.
void RegisterPopupLayouts(Layouts& layouts);

}  // namespace qv
