#pragma once

#include "engine/core/Math.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// The sea monster of the ice arena: swims across the field through its middle, back and forth, at a new height
/// each time.
class SeaMonster : public QVBaseBehaviour {
public:
    static constexpr float MONSTER_SWIM_TIME = 6000;
    /// Local units per world unit of the swim's start point.
    static constexpr float Reach = 98.46f;

    Node* Monster = nullptr;

    void Show();
    void OnComplete();
    bool IsSwimming() const;

    void Awake() override;

private:
    bool isInitialized = false;
    Vec2 startPos{0, 0};
};

}  // namespace qv
