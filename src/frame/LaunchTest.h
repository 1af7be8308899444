#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Picture;

/// A background whose texture drifts slowly: each frame it moves by a tenth of the frame time across and a
/// hundredth up.
class LaunchTest : public Component {
public:
    Ref<Picture> SpaceMat;

    void Update(float seconds) override;
};

}  // namespace qv
