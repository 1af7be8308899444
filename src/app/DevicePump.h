#pragma once

#include "engine/scene/Component.h"

namespace qv {

struct Device;

/// Moves the device's transfers and adverts on once a frame, from a node that outlives every scene.
class DevicePump : public Component {
public:
    Device* device = nullptr;

    void Update(float seconds) override;
};

}  // namespace qv
