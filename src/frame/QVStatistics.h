#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace qv {

/// A frames-per-second overlay for diagnosis: the mean rate over each half second, shown as "FPS : <n>" in the
/// node's label when it has one.
class QVStatistics : public Component {
public:
    float updateInterval = 0.5f;
    /// The rate of a paused game is 0.
    float timeScale = 1;

    void Start() override;
    void Update(float seconds) override;
    const std::string& Shown() const { return fpsText; }

private:
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    std::string fpsText;
};

}  // namespace qv
