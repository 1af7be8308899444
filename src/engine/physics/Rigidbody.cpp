/*
 * Keeps the motion settings in `pending` and, while there is a Box2D body, in that body too.
 * Setters write both, so values given before a body exists are not lost; the getters prefer the
 * body. Angles are degrees here and radians in Box2D.
 */
#include "engine/physics/Rigidbody.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace qv {

Rigidbody::~Rigidbody() {
    Drop();
}

void Rigidbody::OnDestroy() {
    Drop();
}

void Rigidbody::OnDisable() {
    Drop();
}

void Rigidbody::Drop() {
    // Runs before `body` is cleared, because the getters read the live speeds from it. A second
    // call, as from the destructor after `OnDestroy`, finds both pointers null and changes
    // nothing.
    if (body) pending.velocity = Velocity(), pending.angularVelocity = AngularVelocity();
    if (world) world->Forget(*this);
    world = nullptr;
    body = nullptr;
}

Vec2 Rigidbody::Velocity() const {
    if (!body) return pending.velocity;
    const b2Vec2 v = body->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody::SetVelocity(Vec2 value) {
    pending.velocity = value;
    if (body) body->SetLinearVelocity({value.x, value.y});
}

float Rigidbody::AngularVelocity() const {
    return body ? body->GetAngularVelocity() * Rad2Deg : pending.angularVelocity;
}

void Rigidbody::SetAngularVelocity(float degrees) {
    pending.angularVelocity = degrees;
    if (body) body->SetAngularVelocity(degrees * Deg2Rad);
}

void Rigidbody::SetGravityScale(float value) {
    pending.gravityScale = value;
    if (body) body->SetGravityScale(value);
}

void Rigidbody::SetFixedRotation(bool on) {
    pending.fixedRotation = on;
    if (body) body->SetFixedRotation(on);
}

void Rigidbody::SetDamping(float linear, float angular) {
    pending.linearDamping = linear, pending.angularDamping = angular;
    if (body) body->SetLinearDamping(linear), body->SetAngularDamping(angular);
}

}  // namespace qv
