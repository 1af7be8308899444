#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2World;

namespace qv {

class Collider;
class Rigidbody;

/// The 2D physics of the world below its node (put it beside the `World`). Each fixed step it takes in the bodies
/// and colliders below, steps, and moves the nodes of the moving bodies. Only views use it: it decides nothing in the
/// game.
class PhysicsWorld : public Component {
public:
    explicit PhysicsWorld(Vec2 gravity = {0, 0});
    ~PhysicsWorld() override;

    void SetGravity(Vec2 gravity);
    /// Takes in what changed below and moves time on by `seconds`.
    void Step(float seconds);
    void FixedUpdate(float seconds) override { Step(seconds); }

    /// The colliders at a world point, topmost first: by the sorting order of the renderer on the collider's node
    /// (or above it), then by drawing order. Triggers count.
    std::vector<Collider*> PointCastAll(Vec2 worldPoint);
    /// The topmost collider at a world point, or null.
    Collider* PointCast(Vec2 worldPoint);

    /// Brings the bodies in line with the nodes without stepping.
    void Sync();

private:
    friend class Collider;
    friend class Rigidbody;
    void Gather(const Node& node, std::vector<Rigidbody*>& bodies, std::vector<Collider*>& colliders) const;
    void Place(Rigidbody& body);
    void Place(Collider& collider);
    void WriteBack(Rigidbody& body);
    void Forget(Collider& collider);
    void Forget(Rigidbody& body);

    std::unique_ptr<b2World> world;
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
    /// Drawing rank of each collider of the last gathering: sorting order, then place in the tree.
    std::vector<std::pair<int, int>> ranks;
};

}  // namespace qv
