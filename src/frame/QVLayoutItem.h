#pragma once

#include "engine/scene/Component.h"

namespace qv {

/// A child's share of the length of a weighted row or column.
class QVLayoutItem : public Component {
public:
    float Weight = 1;
};

}  // namespace qv
