/*
 * Keeps a Box2D world in step with the nodes below its own. Sync gathers the active bodies and
 * colliders, drops those that have gone, and places the rest. Step syncs, simulates, then writes
 * the results back to the nodes, while PointCastAll syncs and tests points without simulating.
 * Each component holds raw pointers to its Box2D objects, so the Forget methods and the destructor
 * must keep these from outliving what they point at.
 */
#include "engine/physics/PhysicsWorld.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <numeric>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Node.h"
#include "engine/world/WorldRenderer.h"

namespace qv {
namespace {

// Differences up to this size count as rounding, not as movement.
constexpr float PlaceTolerance = 1e-4f;

// A body carries its node's place and turn; the node's scale goes into the shapes.
Affine RigidOf(const b2Body& body) {
    const b2Vec2 p = body.GetPosition();
    return Affine::Translate({p.x, p.y}) * Affine::Rotate(body.GetAngle() * Rad2Deg);
}

b2Body* MakeBody(b2World& world, const Node& node, b2BodyType type) {
    b2BodyDef def;
    def.type = type;
    const Vec2 at = FramePosition(node);
    def.position = {at.x, at.y};
    def.angle = FrameRotation(node) * Deg2Rad;
    return world.CreateBody(&def);
}

// Uses the nearest renderer on the node or above it, stopping before the physics world's node; 0
// when there is none.
int SortingOrderAt(const Node& node) {
    for (const Node* at = &node; at && !at->Get<PhysicsWorld>(); at = at->Parent())
        if (const auto* renderer = at->Get<WorldRenderer>()) return renderer->SortingOrder();
    return 0;
}

bool Near(Vec2 a, Vec2 b) {
    return std::abs(a.x - b.x) <= PlaceTolerance && std::abs(a.y - b.y) <= PlaceTolerance;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Vec2 gravity) : world(std::make_unique<b2World>(b2Vec2{gravity.x, gravity.y})) {}

PhysicsWorld::~PhysicsWorld() {
    // The bodies go with the b2World; the components must not reach for them afterwards.
    for (Collider* collider : colliders)
        collider->world = nullptr, collider->fixture = nullptr, collider->ownBody = nullptr,
        collider->fixtureBody = nullptr;
    for (Rigidbody* body : bodies) body->world = nullptr, body->body = nullptr;
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world->SetGravity({gravity.x, gravity.y});
}

void PhysicsWorld::Gather(const Node& node, std::vector<Rigidbody*>& foundBodies,
                          std::vector<Collider*>& foundColliders) const {
    // Starts at the children, so components on the world's own node are not picked up. An inactive
    // or dying child cuts off its whole subtree. Parents come before their children, and this
    // order later breaks ties in point casts.
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf() || child->IsDestroying()) continue;
        for (const auto& component : child->Components()) {
            if (!component->IsEnabled()) continue;
            if (auto* body = dynamic_cast<Rigidbody*>(component.get())) foundBodies.push_back(body);
            if (auto* collider = dynamic_cast<Collider*>(component.get())) foundColliders.push_back(collider);
        }
        Gather(*child, foundBodies, foundColliders);
    }
}

void PhysicsWorld::Sync() {
    // The dropping loops below run over copies, because dropping a component takes it out of the
    // registered list.
    std::vector<Rigidbody*> foundBodies;
    std::vector<Collider*> foundColliders;
    Gather(GetNode(), foundBodies, foundColliders);
    // What is no longer active below lets go of its bodies, to come back when it is active again.
    for (Collider* gone : std::vector<Collider*>(colliders))
        if (std::find(foundColliders.begin(), foundColliders.end(), gone) == foundColliders.end()) gone->Drop();
    for (Rigidbody* gone : std::vector<Rigidbody*>(bodies))
        if (std::find(foundBodies.begin(), foundBodies.end(), gone) == foundBodies.end()) gone->Drop();
    // Bodies first: the colliders hang on them.
    for (Rigidbody* body : foundBodies) Place(*body);
    // ranks[i] belongs to colliders[i] as they stand at the end of Sync. Forget shortens only
    // `colliders`, so the ranks hold good just after a Sync.
    ranks.clear();
    for (std::size_t i = 0; i < foundColliders.size(); ++i) {
        Place(*foundColliders[i]);
        ranks.emplace_back(SortingOrderAt(foundColliders[i]->GetNode()), static_cast<int>(i));
    }
    // What was gathered is, in tree order, what is now registered.
    colliders = std::move(foundColliders);
}

void PhysicsWorld::Place(Rigidbody& body) {
    const Node& node = body.GetNode();
    if (!body.body) {
        // Indexed by the numeric value of Rigidbody::Type, whose order must match.
        constexpr b2BodyType types[] = {b2_dynamicBody, b2_kinematicBody, b2_staticBody};
        body.body = MakeBody(*world, node, types[static_cast<int>(body.GetType())]);
        body.world = this;
        bodies.push_back(&body);
        // Settings held by the component are handed over once, when the Box2D body is made.
        const auto& p = body.pending;
        body.body->SetLinearVelocity({p.velocity.x, p.velocity.y});
        body.body->SetAngularVelocity(p.angularVelocity * Deg2Rad);
        body.body->SetGravityScale(p.gravityScale);
        body.body->SetFixedRotation(p.fixedRotation);
        body.body->SetLinearDamping(p.linearDamping);
        body.body->SetAngularDamping(p.angularDamping);
    } else {
        const Vec2 at = FramePosition(node);
        const float angle = FrameRotation(node);
        // Compares the node with where it was last placed or written back, not with the body. If
        // it was left at x = 3 and other code moves it to 5, the body jumps to 5; an untouched
        // node leaves the simulation alone. The angles here are in degrees.
        if (!Near(at, body.placedAt) || std::abs(angle - body.placedAngle) > 1e-3f)
            body.body->SetTransform({at.x, at.y}, angle * Deg2Rad);
    }
    body.placedAt = FramePosition(node);
    body.placedAngle = FrameRotation(node);
}

void PhysicsWorld::Place(Collider& collider) {
    const Node& node = collider.GetNode();
    Rigidbody* owner = nullptr;
    // The nearest Rigidbody above wins, but only one that has a Box2D body; others are passed
    // over.
    for (const Node* at = &node; at && at != &GetNode(); at = at->Parent())
        if (Rigidbody* found = at->Get<Rigidbody>(); found && found->body) {
            owner = found;
            break;
        }
    // A collider that has come under a body gives up its own static one. Destroying that takes the
    // fixture along, so the pointer is cleared to force a new shape below.
    if (owner && collider.ownBody) {
        world->DestroyBody(collider.ownBody);
        collider.ownBody = nullptr, collider.fixture = nullptr;
    }
    if (!owner && !collider.ownBody) {
        collider.ownBody = MakeBody(*world, node, b2_staticBody);
        collider.fixture = nullptr;
    }
    b2Body* body = owner ? owner->body : collider.ownBody;
    // The static body follows the node's position and turn, so moving such a collider does not
    // change `place` and needs no new fixture.
    if (collider.ownBody) {
        const Vec2 at = FramePosition(node);
        const float angle = FrameRotation(node) * Deg2Rad;
        const b2Vec2 now = collider.ownBody->GetPosition();
        if (!Near(at, {now.x, now.y}) || std::abs(angle - collider.ownBody->GetAngle()) > 1e-5f)
            collider.ownBody->SetTransform({at.x, at.y}, angle);
    }
    // Maps node units to the frame and from there into the body. With the body at x = 2 and the
    // node at x = 5, both unturned, the shape sits 3 to the right of the body's origin. Scale
    // stays in this matrix, as the body has none.
    const Affine place = RigidOf(*body).Inverse() * FrameMatrix(node);
    const bool moved = !Near({place.a, place.b}, {collider.placed.a, collider.placed.b}) ||
                       !Near({place.c, place.d}, {collider.placed.c, collider.placed.d}) ||
                       !Near({place.tx, place.ty}, {collider.placed.tx, collider.placed.ty});
    // Keeps the fixture while its body, shape and place are unchanged. A node that moves along
    // with its body keeps the same `place`; remaking the fixture each step would throw away its
    // contacts.
    if (collider.fixture && collider.fixtureBody == body && !collider.dirty && !moved) return;
    if (collider.fixture && collider.fixtureBody) collider.fixtureBody->DestroyFixture(collider.fixture);
    collider.fixture = collider.AddShape(*body, place);
    collider.fixtureBody = body;
    collider.placed = place;
    collider.dirty = false;
    // From here on Drop can reach Forget.
    collider.world = this;
}

void PhysicsWorld::WriteBack(Rigidbody& body) {
    // The simulation does not move static bodies, so their nodes keep the place they were given.
    if (!body.body || body.GetType() == Rigidbody::Type::Static) return;
    Node& node = body.GetNode();
    const b2Vec2 p = body.body->GetPosition();
    SetFramePosition(node, {p.x, p.y});
    // The turn that comes from the ancestors. A node at 30 under a parent at 45 has a frame
    // rotation of 75, leaving 45; a body at 90 then gives the node a rotation of 45.
    const float parentTurn = FrameRotation(node) - node.Rotation();
    node.SetRotation(body.body->GetAngle() * Rad2Deg - parentTurn);
    // Read back from the node, so that rounding in the conversion is not taken for a move by other
    // code at the next Sync.
    body.placedAt = FramePosition(node);
    body.placedAngle = FrameRotation(node);
}

void PhysicsWorld::Step(float seconds) {
    // Must come first, so that node moves, changed shapes and new components count in this step.
    Sync();
    // 8 velocity and 3 position iterations of the solver.
    world->Step(seconds, 8, 3);
    for (Rigidbody* body : bodies) WriteBack(*body);
}

void PhysicsWorld::Forget(Collider& collider) {
    std::erase(colliders, &collider);
    // Destroying the collider's own body also destroys its fixture, so only a fixture on a
    // Rigidbody's body is removed singly. The collider's pointers are left stale here; Drop clears
    // them right after.
    if (collider.ownBody) {
        world->DestroyBody(collider.ownBody);
    } else if (collider.fixture && collider.fixtureBody) {
        collider.fixtureBody->DestroyFixture(collider.fixture);
    }
}

void PhysicsWorld::Forget(Rigidbody& body) {
    std::erase(bodies, &body);
    if (!body.body) return;
    // The body's fixtures go with it; their colliders make new ones at the next step.
    for (Collider* collider : colliders)
        if (collider->fixtureBody == body.body) collider->fixture = nullptr, collider->fixtureBody = nullptr;
    world->DestroyBody(body.body);
}

std::vector<Collider*> PhysicsWorld::PointCastAll(Vec2 worldPoint) {
    // Lets a cast see nodes moved since the last step and brings `ranks` back in line with
    // `colliders`.
    Sync();
    std::vector<std::size_t> hits;
    for (std::size_t i = 0; i < colliders.size(); ++i)
        if (colliders[i]->Contains(worldPoint)) hits.push_back(i);
    // Highest sorting order first, and on a tie the later in the tree. Orders 0, 5, 5 at indices
    // 0, 1, 2 come out as 2, 1, 0. The index makes each rank unique, so the result does not depend
    // on the sort being stable.
    std::sort(hits.begin(), hits.end(), [&](std::size_t a, std::size_t b) { return ranks[a] > ranks[b]; });
    std::vector<Collider*> found;
    for (const std::size_t i : hits) found.push_back(colliders[i]);
    return found;
}

Collider* PhysicsWorld::PointCast(Vec2 worldPoint) {
    const auto hits = PointCastAll(worldPoint);
    // The topmost hit, triggers included, or null when the point touches nothing.
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace qv
