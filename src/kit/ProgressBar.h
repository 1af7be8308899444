#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {
class Picture;
class Text;
}  // namespace qv

namespace qv::kit {

/// A track, a fill that grows from the left, and the figure "value/max" over both.
class ProgressBar : public Component {
public:
    Ref<Picture> Fill;
    Ref<Text> Figure;

    /// A max of 0 or less shows an empty bar; the value is held within 0 and max.
    void SetValue(int value, int max);
    float Share() const { return share; }

private:
    float share = 0;
};

}  // namespace qv::kit
