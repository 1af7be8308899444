#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class ParticleSystem;
class MatchCamera;
class Node;
class Picture;

/// The celebration over the field after every goal: the letters of the goal word come in one of three ways, a
/// light grows behind them, particles burst and the camera rocks; after 3 s it all goes.
class GoalAnimation : public QVBaseBehaviour {
public:
    ParticleSystem* GoalParticles = nullptr;
    ParticleSystem* GoalBokehParticles = nullptr;
    std::vector<Picture*> GoalTextSprites;
    Picture* Light = nullptr;
    MatchCamera* Cam = nullptr;

    void Init(const std::vector<std::string>& letterSprites, Color lightColor);
    void Play();
    void StartLetterAnim1();
    void StartLetterAnim2();
    void StartLetterAnim3();
    int LastEntrance() const { return lastEntrance; }

    void Awake() override;

private:
    void Land();
    void ShakeCamOnGoal();
    void Stop();

    std::vector<Vec2> homes;
    /// The visible width, measured as a celebration starts.
    float cameraWidth = 1080;
    int lastEntrance = -1;
};

}  // namespace qv
