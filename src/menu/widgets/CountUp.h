#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Ref.h"

namespace qv {

class Text;

/// Counts the number on `label` from `from` to `to`: the label turns green when rising and red when falling, swells
/// to 1.35, counts for 0.5 s (in the short currency form when `currency`, ticking quietly every third step), shrinks
/// back and takes `finalColor`, then `done` runs. Equal values run `done` at once and leave the label alone. A label
/// that goes mid-way ends the count without `done`.
void AnimateTextValue(const Ref<Text>& label, int from, int to, bool currency, Color finalColor, Callback done = {});

}  // namespace qv
