#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"
#include "frame/QVBaseBehaviour.h"

namespace qv {

class Node;

/// A light stripe that sweeps across an inviting button: first after 1 s, then every 3 s, 1 s a pass.
class QVButtonAnimation : public QVBaseBehaviour {
public:
    /// The stripe, a child of the button.
    Ref<Node> LightRt;
    Ref<Node> ButtonRt;

    void Start() override;
    /// Parks the stripe just outside the button's left edge.
    void PrepareLightPosition();
    void StartLightAnim();
    /// Both do nothing before the sweep has started.
    void PauseAnim();
    void ResumeAnim();

    bool IsSweeping() const { return anim.IsRunning(); }

private:
    float buttonWidth = 0, lightWidth = 0;
    Tween anim;
};

}  // namespace qv
