/*
 * Copies an event's parameters into its inline slots.
 */
#include "model/FiredAction.h"

#include <algorithm>

namespace qv {

void QVFiredAction::SetParams(std::initializer_list<FiredParam> values) {
    // Two values set `count` to 2 and leave the third slot as it was.
    count = std::min(values.size(), MaxParams);
    std::copy_n(values.begin(), count, params.begin());
}

}  // namespace qv
