#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

class b2Body;
class b2Fixture;

namespace qv {

class PhysicsWorld;

/// A shape that bodies bump into and that point casts find. It belongs to the `Rigidbody` on its node or above, or,
/// without one, stands still where its node stands. Sizes are in the node's units and follow its scale.
class Collider : public Component {
public:
    ~Collider() override;

    /// A trigger is found by point casts but stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool on);
    Vec2 Offset() const { return offset; }
    void SetOffset(Vec2 value);
    void SetBounce(float restitution, float friction);

    /// Whether the world point lies inside.
    bool Contains(Vec2 worldPoint) const;

    void OnDestroy() override;
    void OnDisable() override;

protected:
    friend class PhysicsWorld;
    /// Remakes the shape at the next step.
    void Changed() { dirty = true; }
    /// Adds the shape to `body`; `place` maps the node's units into the body's.
    virtual b2Fixture* AddShape(b2Body& body, const Affine& place) const = 0;

    Vec2 offset{0, 0};
    float restitution = 0, friction = 0.2f;
    bool trigger = false;

private:
    void Drop();

    PhysicsWorld* world = nullptr;
    b2Body* ownBody = nullptr;
    b2Fixture* fixture = nullptr;
    b2Body* fixtureBody = nullptr;
    bool dirty = true;
    /// The shape's place on its body when it was made.
    Affine placed;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}
    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) {
        size = value;
        Changed();
    }

protected:
    b2Fixture* AddShape(b2Body& body, const Affine& place) const override;

private:
    Vec2 size;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}
    float Radius() const { return radius; }
    void SetRadius(float value) {
        radius = value;
        Changed();
    }

protected:
    b2Fixture* AddShape(b2Body& body, const Affine& place) const override;

private:
    float radius;
};

}  // namespace qv
