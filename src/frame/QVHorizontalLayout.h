#pragma once

#include "frame/QVWeightedLayout.h"

namespace qv {

/// A row of items by weight, left to right.
class QVHorizontalLayout : public QVWeightedLayout {
public:
    QVHorizontalLayout() : QVWeightedLayout(0) {}
};

}  // namespace qv
