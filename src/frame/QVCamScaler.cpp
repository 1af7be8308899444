/*
 * Derives the camera's viewport and zoom from the safe area at Start.
 */
#include "frame/QVCamScaler.h"

#include "engine/scene/Engine.h"

namespace qv {

QVCamScaler::Fit QVCamScaler::FitFor(Rect safe, Vec2 screen) {
    const float h = screen.y;
    Fit result;
    // The height comes to safe.height / h: with h 2000, y 100 and height 1800 it is 1 - 0.05 -
    // 0.05 = 0.9.
    result.viewport = {0, safe.y / h, 1, 1 - (h - safe.height - safe.y) / h - safe.y / h};
    const float aspect = safe.height > 0 ? safe.width / safe.height : 1;
    // Narrower areas see more: 1080 by 2200 is about 0.49 and gives 10.3. A height of 0 counts as
    // aspect 1 and gives 9.75.
    result.orthographicSize = aspect < 0.48f ? 10.5f : aspect < 0.5f ? 10.3f : 9.75f;
    return result;
}

void QVCamScaler::Start() {
    const Engine& engine = *Engine::Current();
    fit = FitFor(engine.SafeArea(), engine.ScreenSize());
}

}  // namespace qv
