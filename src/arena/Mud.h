#pragma once

#include "engine/core/Math.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

/// One side's mud patch: grows in when the side's mud booster starts and shrinks away when it ends.
class Mud : public QVBaseBehaviour {
public:
    void Show();
    void Hide();

    void Awake() override;

private:
    Vec2 defaultScale{1.5f, 1.5f};
};

}  // namespace qv
