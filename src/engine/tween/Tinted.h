#pragma once

#include "engine/core/Color.h"

namespace qv {

/// Something drawn with a colour that a tween may change.
class Tinted {
public:
    virtual ~Tinted() = default;
    virtual Color GetColor() const = 0;
    virtual void SetColor(Color color) = 0;
};

/// Something drawn partly, by a fraction from 0 to 1.
class Filled {
public:
    virtual ~Filled() = default;
    virtual float FillAmount() const = 0;
    virtual void SetFillAmount(float amount) = 0;
};

}  // namespace qv
