#pragma once

#include "frame/QVWeightedLayout.h"

namespace qv {

/// A column of items by weight; its first item is the lowest.
class QVVerticalLayout : public QVWeightedLayout {
public:
    QVVerticalLayout() : QVWeightedLayout(1) {}
};

}  // namespace qv
