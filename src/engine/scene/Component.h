#pragma once

#include "engine/core/Ref.h"

namespace qv {

class Node;

/// Behaviour attached to a `Node`, which owns it. The engine calls the steps below; each is optional.
class Component : public Object {
public:
    ~Component() override;

    Node& GetNode() const { return *node; }

    /// A disabled component gets no per-frame, fixed-step or start calls; its node is untouched.
    void SetEnabled(bool on);
    bool IsEnabled() const { return enabled; }
    /// Enabled and on a node that is active with all its parents.
    bool IsActiveAndEnabled() const;

    /// Removes this component at the end of the frame.
    void Destroy();

    /// The creation step: runs once, when the component is made on an active node or its node first becomes active.
    virtual void Awake() {}
    /// Runs once, before the first `Update`, in a later pass than the code that made the component.
    virtual void Start() {}
    virtual void Update(float /*seconds*/) {}
    virtual void FixedUpdate(float /*seconds*/) {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// The application was minimised (true) or restored (false).
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}
    virtual void OnDestroy() {}

protected:
    Component() = default;

private:
    friend class Node;
    friend class Engine;

    Node* node = nullptr;
    bool enabled = true;
    bool awoken = false;
    bool started = false;
    bool destroying = false;
    bool enableCalled = false;
};

}  // namespace qv
