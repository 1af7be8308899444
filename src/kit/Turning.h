#pragma once

#include "engine/scene/Component.h"

namespace qv::kit {

/// Turns its node steadily: rays behind a reward, a waiting spinner.
class Turning : public Component {
public:
    explicit Turning(float degreesPerSecond) : speed(degreesPerSecond) {}
    void Update(float seconds) override;

private:
    float speed;
};

}  // namespace qv::kit
