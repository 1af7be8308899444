/*
 * Adds up one rate per frame and, once the window's countdown runs out, publishes their mean and
 * starts a new window.
 */
#include "frame/QVStatistics.h"

#include <fmt/core.h>

#include "engine/core/Math.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace qv {

void QVStatistics::Start() {
    timeleft = updateInterval;
}

void QVStatistics::Update(float seconds) {
    if (seconds <= 0) return;
    timeleft -= seconds;
    // Frames weigh equally, whatever their length: at scale 1, frames of 0.01 s and 0.03 s give
    // 67, not 50.
    accum += timeScale / seconds;
    ++frames;
    if (timeleft > 0) return;
    fpsText = fmt::format("FPS : {}", RoundToInt(accum / static_cast<float>(frames)));
    if (Text* label = GetNode().Get<Text>()) label->SetText(fpsText);
    accum = 0;
    frames = 0;
    timeleft = updateInterval;
}

}  // namespace qv
