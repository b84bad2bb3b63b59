/*
 * Compares the pairs found touching in Bullet's manifolds after a step with the pairs remembered
 * from the steps before, and turns the differences into enter and exit messages. AfterStep marks
 * and adds pairs, queues what began or ended, drops the ended pairs and only then delivers; Forget
 * does the same for one collider between steps but leaves delivery to a later Deliver. Each
 * message carries its own copy of what the hooks need, so its pair may be gone when Send builds
 * the view of either side.
 */
#include "engine/physics3d/contact_tracker_3d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics3d/bullet_bridge.hpp"

namespace engine {
namespace {

// Manifolds also hold points whose surfaces are still apart, with a positive distance: a solid
// pair at 0.008 counts as touching, one at 0.012 does not.
constexpr btScalar kContactOffset = 0.01f;

glm::vec3 VelocityNow(const Collider* collider) {
    return collider->attachedRigidbody() ? collider->attachedRigidbody()->velocity() : glm::vec3(0);
}

// The collider's object and, for a collider on a child, its body's object.
template <class F>
void ForEachReceiver(Collider& collider, Rigidbody* body, F&& call) {
    collider.gameObject().ForEachActiveComponent(call);
    // On the body's own object both are the same object, and the test keeps its components from
    // hearing a message twice.
    if (body && &body->gameObject() != &collider.gameObject()) body->gameObject().ForEachActiveComponent(call);
}

}  // namespace

// The user index tells what the user pointer points to, so it is tested before either cast. `part`
// counts in the order of parts_, in which RebuildBody adds the compound's children.
Collider* ContactTracker3D::ColliderAt(const btCollisionObject* object, int part) {
    if (object->getUserIndex() == kColliderObject) return static_cast<Collider*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const std::vector<Collider*>& parts = static_cast<Rigidbody*>(object->getUserPointer())->parts_;
    return part >= 0 && static_cast<std::size_t>(part) < parts.size() ? parts[static_cast<std::size_t>(part)] : nullptr;
}

// Reads the velocity FixedStep saved ahead of the step; afterwards the solver has already taken
// the impact out of velocity().
glm::vec3 ContactTracker3D::VelocityBefore(const Collider* collider) {
    return collider->attachedRigidbody() ? collider->attachedRigidbody()->velocityBeforeStep_ : glm::vec3(0);
}

Collision ContactTracker3D::CollisionFor(Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                                         const Message& message, bool selfIsA) {
    Collision collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = otherBody;
    collision.otherRigidbody = selfBody;
    // The message holds b's velocity minus a's. For a ball a falling at -5 onto still ground b
    // that is +5: the ball is told +5, the ground -5.
    collision.relativeVelocity = selfIsA ? message.relativeVelocity : -message.relativeVelocity;
    // Stored normals run from a to b, so a gets them negated to have them point at itself.
    for (const Touch& t : message.touches)
        collision.contacts.push_back({selfIsA ? t.onB : t.onA, selfIsA ? -t.normal : t.normal});
    return collision;
}

// Matches either order, since Bullet may list the two objects the other way round later. The
// result points into pairs_ and lasts only until that vector grows or shrinks.
ContactTracker3D::Pair* ContactTracker3D::Find(const Collider* a, const Collider* b) {
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
    return nullptr;
}

void ContactTracker3D::AfterStep(btCollisionDispatcher& dispatcher) {
    for (Pair& pair : pairs_) pair.seen = false;
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        const bool trigger = !o0->hasContactResponse() || !o1->hasContactResponse();
        for (int i = 0; i < manifold->getNumContacts(); ++i) {
            const btManifoldPoint& point = manifold->getContactPoint(i);
            if (point.getDistance() > (trigger ? 0 : kContactOffset)) continue;
            Collider* c0 = ColliderAt(o0, point.m_index0);
            Collider* c1 = ColliderAt(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            Pair* pair = Find(c0, c1);
            if (!pair) {
                pair = &pairs_.emplace_back();
                pair->a = c0;
                pair->b = c1;
                pair->trigger = trigger;
            }
            pair->seen = true;
            // Only the step that begins a solid pair collects touches, from all its points: a box
            // landing on four corners gives four touches and one Enter.
            if (!pair->entering || trigger) continue;
            // Bullet's normal points from object 1 to object 0.
            const glm::vec3 on0 = ToGlm(point.getPositionWorldOnA()), on1 = ToGlm(point.getPositionWorldOnB());
            const glm::vec3 from1To0 = ToGlm(point.m_normalWorldOnB);
            // The pair keeps the order of its first point; when another manifold has the objects
            // swapped, the points and the normal are swapped to match.
            if (pair->a == c0)
                pair->touches.push_back({on0, on1, -from1To0});
            else
                pair->touches.push_back({on1, on0, from1To0});
        }
    }
    for (Pair& pair : pairs_) {
        if (pair.seen && pair.entering)
            Queue(pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair,
                  VelocityBefore(pair.b) - VelocityBefore(pair.a));
        else if (!pair.seen)
            Queue(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair,
                  VelocityNow(pair.b) - VelocityNow(pair.a));
        pair.entering = false;
        pair.touches.clear();
    }
    // Ended pairs go before Deliver, or a hook that removes one of their colliders would reach
    // Forget and queue a second Exit.
    std::erase_if(pairs_, [](const Pair& p) { return !p.seen; });
    Deliver();
}

void ContactTracker3D::Queue(Kind kind, const Pair& pair, glm::vec3 relativeVelocity) {
    queue_.Push({kind,
                {pair.a, pair.a->attachedRigidbody()},
                {pair.b, pair.b->attachedRigidbody()},
                pair.touches,
                relativeVelocity});
}

void ContactTracker3D::Forget(const Collider& collider) {
    for (const Pair& pair : pairs_) {
        if (pair.a != &collider && pair.b != &collider) continue;
        // A pair kept between steps has had its Enter queued, so each one ended here owes exactly
        // one Exit.
        Queue(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair, VelocityNow(pair.b) - VelocityNow(pair.a));
    }
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void ContactTracker3D::Deliver() {
    queue_.Deliver([this](const Message& message) { Send(message); });
}

void ContactTracker3D::Send(const Message& m) {
    Collider* a = m.a.collider.get();
    Collider* b = m.b.collider.get();
    // If either collider no longer resolves, neither side hears the message; a null body is fine
    // and means there is none.
    if (!a || !b) return;
    Rigidbody* bodyA = m.a.body.get();
    Rigidbody* bodyB = m.b.body.get();
    switch (m.kind) {
        case Kind::TriggerEnter:
            ForEachReceiver(*a, bodyA, [&](Component& c) { c.OnTriggerEnter(*b); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { c.OnTriggerEnter(*a); });
            break;
        case Kind::TriggerExit:
            ForEachReceiver(*a, bodyA, [&](Component& c) { c.OnTriggerExit(*b); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { c.OnTriggerExit(*a); });
            break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
            const bool enter = m.kind == Kind::CollisionEnter;
            const Collision forA = CollisionFor(*a, bodyA, *b, bodyB, m, true);
            const Collision forB = CollisionFor(*b, bodyB, *a, bodyA, m, false);
            ForEachReceiver(*a, bodyA, [&](Component& c) { enter ? c.OnCollisionEnter(forA) : c.OnCollisionExit(forA); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { enter ? c.OnCollisionEnter(forB) : c.OnCollisionExit(forB); });
            break;
        }
    }
}

}  // namespace engine
