#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace qv {

class Collider;

/// A component on a collider's node that hears clicks on it.
class ColliderClickHandler {
public:
    virtual ~ColliderClickHandler() = default;
    /// A press that began on this collider was released.
    virtual void OnColliderClick() = 0;
};

/// Turns presses on the world into clicks on its colliders: put it beside the `World` and the `PhysicsWorld`. A
/// press that the canvas takes does not reach the world.
class WorldClicks : public Component {
public:
    void Update(float seconds) override;

private:
    Collider* CastAtPointer() const;

    Ref<Collider> pressed;
};

}  // namespace qv
