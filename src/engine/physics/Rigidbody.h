#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;

namespace qv {

class PhysicsWorld;

/// Moves its node by the physics of the `PhysicsWorld` above it. Code that moves the node itself (a tween, a jump)
/// wins: the body follows the node before the next step.
class Rigidbody : public Component {
public:
    enum class Type { Dynamic, Kinematic, Static };

    explicit Rigidbody(Type type = Type::Dynamic) : type(type) {}
    ~Rigidbody() override;

    Type GetType() const { return type; }
    /// World units a second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 value);
    /// Degrees a second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degrees);
    void SetGravityScale(float value);
    void SetFixedRotation(bool on);
    void SetDamping(float linear, float angular);
    /// Holds it still: no speed, no turn.
    void Stop() {
        SetVelocity({0, 0});
        SetAngularVelocity(0);
    }

    void OnDestroy() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    friend class Collider;
    void Drop();

    struct Pending {
        Vec2 velocity{0, 0};
        float angularVelocity = 0;
        float gravityScale = 1;
        float linearDamping = 0, angularDamping = 0;
        bool fixedRotation = false;
    };

    Type type;
    Pending pending;
    PhysicsWorld* world = nullptr;
    b2Body* body = nullptr;
    /// The node's place as the last step left it, to see when code moved it.
    Vec2 placedAt{0, 0};
    float placedAngle = 0;
};

}  // namespace qv
