/*
 * Remembers the topmost collider under a press and, on release, tells the click handlers on that
 * collider's node. Where the pointer is at the release does not matter.
 */
#include "engine/physics/WorldClicks.h"

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Node.h"
#include "engine/ui/PointerRouter.h"
#include "engine/world/Camera.h"
#include "engine/world/World.h"

namespace qv {

Collider* WorldClicks::CastAtPointer() const {
    const World* world = GetNode().Get<World>();
    PhysicsWorld* physics = GetNode().Get<PhysicsWorld>();
    const Camera* camera = world ? world->GetCamera() : nullptr;
    if (!physics || !camera) return nullptr;
    return physics->PointCast(camera->ScreenToWorld(GetPointer().Position()));
}

void WorldClicks::Update(float /*seconds*/) {
    PointerRouter& pointer = GetPointer();
    // Taken before the release check, so a press and release within one frame still click. A
    // canvas hit stores null, which also drops an earlier target.
    if (pointer.PressedThisFrame()) pressed = pointer.HitTest(pointer.Position()) ? nullptr : CastAtPointer();
    if (!pointer.ReleasedThisFrame()) return;
    Collider* target = pressed.Get();
    pressed = nullptr;
    if (!target) return;
    for (const auto& component : target->GetNode().Components())
        if (auto* handler = dynamic_cast<ColliderClickHandler*>(component.get())) handler->OnColliderClick();
}

}  // namespace qv
