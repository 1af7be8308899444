/*
 * Turns box and circle components into Box2D fixtures. PhysicsWorld calls AddShape when it places
 * a collider; the setters only mark the shape dirty, so a change shows at the world's next sync.
 * Drop undoes the registration.
 */
#include "engine/physics/Collider.h"

#include <box2d/box2d.h>

#include "engine/physics/PhysicsWorld.h"

namespace qv {
namespace {

b2Fixture* Attach(b2Body& body, const b2Shape& shape, const Collider& collider, float restitution, float friction) {
    b2FixtureDef def;
    def.shape = &shape;
    def.density = 1;
    def.isSensor = collider.IsTrigger();
    def.restitution = restitution;
    def.friction = friction;
    // Lets code that holds a fixture find its collider. Box2D copies the shape, so callers may
    // pass a local one.
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return body.CreateFixture(&def);
}

}  // namespace

Collider::~Collider() {
    Drop();
}

void Collider::OnDestroy() {
    Drop();
}

void Collider::OnDisable() {
    Drop();
}

void Collider::SetTrigger(bool on) {
    trigger = on;
    Changed();
}

void Collider::SetOffset(Vec2 value) {
    offset = value;
    Changed();
}

void Collider::SetBounce(float bounce, float rub) {
    restitution = bounce, friction = rub;
    Changed();
}

bool Collider::Contains(Vec2 worldPoint) const {
    // Tests the fixture as last synced; without one nothing is inside.
    return fixture && fixture->TestPoint({worldPoint.x, worldPoint.y});
}

void Collider::Drop() {
    // Forget reads the pointers cleared below, so it must run first. Later calls find no world and
    // only repeat the resets.
    if (world) world->Forget(*this);
    world = nullptr;
    fixture = nullptr;
    fixtureBody = nullptr;
    ownBody = nullptr;
    dirty = true;
}

b2Fixture* BoxCollider::AddShape(b2Body& body, const Affine& place) const {
    const Rect box = Rect::Around(offset, size);
    // Transforming the corners themselves lets scale, turn and skew all reach the polygon.
    const Vec2 corners[4] = {box.Min(), {box.Max().x, box.y}, box.Max(), {box.x, box.Max().y}};
    b2Vec2 points[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = place.Apply(corners[i]);
        points[i] = {p.x, p.y};
    }
    b2PolygonShape shape;
    shape.Set(points, 4);
    return Attach(body, shape, *this, restitution, friction);
}

b2Fixture* CircleCollider::AddShape(b2Body& body, const Affine& place) const {
    b2CircleShape shape;
    const Vec2 center = place.Apply(offset);
    shape.m_p = {center.x, center.y};
    // A circle cannot become an ellipse, so it keeps the scaled area: a scale of 2 by 8 multiplies
    // the radius by 4.
    shape.m_radius = radius * std::sqrt(std::abs(place.Determinant()));
    return Attach(body, shape, *this, restitution, friction);
}

}  // namespace qv
