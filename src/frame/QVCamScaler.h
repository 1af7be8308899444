#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace qv {

/// Fits a scene camera to the safe area: its viewport becomes the safe area's band across the full width, and its
/// zoom follows the safe area's aspect. The results are kept here for the camera of the node to take.
class QVCamScaler : public Component {
public:
    struct Fit {
        /// Fractions of the screen, from the lower left.
        Rect viewport;
        /// Half the visible height in world units.
        float orthographicSize = 0;
    };

    static Fit FitFor(Rect safeArea, Vec2 screen);

    void Start() override;
    const Fit& Result() const { return fit; }

private:
    Fit fit;
};

}  // namespace qv
