/*
 * Collects touches per collider pair while Box2D steps, then turns the changes into messages.
 * BeginContact, EndContact and Overlap only update the pair list; AfterStep compares each pair's
 * touching state with what was last reported and queues the difference. Forget queues exits for a
 * collider that leaves. Hooks run from Deliver alone, once the pair list is no longer being
 * walked, so they can change the world and lead back into Forget.
 */
#include "engine/physics2d/contact_tracker_2d.hpp"

#include <algorithm>

#include "engine/core/game_object.hpp"
#include "engine/physics2d/box2d_bridge.hpp"

namespace engine {
namespace {

// A collider without a Rigidbody2D counts as standing still.
glm::vec2 VelocityOf(const Collider2D* collider) {
    const Rigidbody2D* body = collider ? collider->attachedRigidbody() : nullptr;
    return body ? body->velocity() : glm::vec2(0);
}

// The collider's object and, for a collider on a child, its body's object.
template <class F>
void ForEachReceiver(Collider2D& collider, Rigidbody2D* body, F&& call) {
    collider.gameObject().ForEachActiveComponent(call);
    // Skips the body's object when it is the collider's own; its components would otherwise hear
    // each message twice.
    if (body && &body->gameObject() != &collider.gameObject()) body->gameObject().ForEachActiveComponent(call);
}

// Builds the view of one side. The caller chooses the signs, so that the normals point towards
// self and the velocity is the other's minus self's.
Collision2D CollisionFor(Collider2D& self, Rigidbody2D* selfBody, Collider2D& other, Rigidbody2D* otherBody,
                         const std::vector<ContactPoint2D>& points, float normalSign,
                         glm::vec2 relativeVelocity) {
    Collision2D collision;
    collision.collider = &other;
    collision.otherCollider = &self;
    collision.rigidbody = otherBody;
    collision.otherRigidbody = selfBody;
    collision.relativeVelocity = relativeVelocity;
    for (const ContactPoint2D& p : points) collision.contacts.push_back({p.point, p.normal * normalSign});
    return collision;
}

}  // namespace

// Matches in either order, because Box2D and Overlap may name the same two colliders the other way
// round.
ContactTracker2D::Pair* ContactTracker2D::Find(const Collider2D* a, const Collider2D* b) {
    for (Pair& p : pairs_)
        if ((p.a == a && p.b == b) || (p.a == b && p.b == a)) return &p;
    return nullptr;
}

// The reference holds only until pairs_ next grows or is erased from.
ContactTracker2D::Pair& ContactTracker2D::FindOrAdd(Collider2D* a, Collider2D* b) {
    if (Pair* pair = Find(a, b)) return *pair;
    Pair& pair = pairs_.emplace_back();
    pair.a = a;
    pair.b = b;
    return pair;
}

void ContactTracker2D::BeginContact(b2Contact* contact) {
    Collider2D* a = ColliderOf(contact->GetFixtureA());
    Collider2D* b = ColliderOf(contact->GetFixtureB());
    Pair* pair = &FindOrAdd(a, b);
    // Must be read before the count goes up. A pair that is already reported is not new even at a
    // count of 0: its shape was rebuilt, and it keeps its kind and first-touch data.
    const bool first = !Touching(*pair) && !pair->reported;
    ++pair->touches;
    if (!first) return;

    // The first touch: what the enter message will tell.
    pair->trigger = contact->GetFixtureA()->IsSensor() || contact->GetFixtureB()->IsSensor();
    pair->points.clear();
    // Good enough for triggers, and the fallback for a contact without points; it leaves out the
    // bodies' spin.
    pair->relativeVelocity = VelocityOf(pair->b) - VelocityOf(pair->a);
    if (pair->trigger) return;
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // The pair may have been stored in the other order. If its a belongs to fixture B, a normal of
    // (0, 1) is stored as (0, -1), and the velocity below is turned the same way.
    const float flip = pair->a == a ? 1.0f : -1.0f;  // Box2D's normal points from fixture A to B
    const glm::vec2 normal = ToGlm(manifold.normal) * flip;
    for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
        pair->points.push_back({ToGlm(manifold.points[i]), normal});
    if (!pair->points.empty()) {
        const b2Vec2 at = manifold.points[0];
        const b2Body* bodyA = contact->GetFixtureA()->GetBody();
        const b2Body* bodyB = contact->GetFixtureB()->GetBody();
        // Velocities at the point itself, so a spinning body counts with the speed of its surface
        // there.
        pair->relativeVelocity =
            ToGlm(bodyB->GetLinearVelocityFromWorldPoint(at) - bodyA->GetLinearVelocityFromWorldPoint(at)) * flip;
    }
}

// Only lowers the count; the pair stays until AfterStep, so a touch that resumes before then sends
// nothing. A pair that is not in the list, as after Forget, is ignored.
void ContactTracker2D::EndContact(b2Contact* contact) {
    if (Pair* pair = Find(ColliderOf(contact->GetFixtureA()), ColliderOf(contact->GetFixtureB())))
        pair->touches = std::max(0, pair->touches - 1);
}

void ContactTracker2D::Overlap(Collider2D& trigger, Collider2D& other) {
    Pair& pair = FindOrAdd(&trigger, &other);
    const bool first = !Touching(pair) && !pair.reported;
    // A flag and not a count, so repeated calls in one step change nothing.
    pair.overlapping = true;
    if (!first) return;
    pair.trigger = true;
    pair.points.clear();
    pair.relativeVelocity = VelocityOf(pair.b) - VelocityOf(pair.a);
}

// Bodies are recorded now, since an attachment may change before delivery. An exit carries no
// points and takes the velocities of this moment instead of those at the first touch.
void ContactTracker2D::Queue(Kind kind, const Pair& pair) {
    const bool exit = kind == Kind::TriggerExit || kind == Kind::CollisionExit;
    queue_.Push({kind,
                {pair.a, pair.a->attachedRigidbody()},
                {pair.b, pair.b->attachedRigidbody()},
                exit ? std::vector<ContactPoint2D>{} : pair.points,
                exit ? VelocityOf(pair.b) - VelocityOf(pair.a) : pair.relativeVelocity});
}

// Each pair sends at most one message a step: Enter first, Stay from the following step on. A pair
// that began and ended within one step was never reported and is dropped in silence.
void ContactTracker2D::AfterStep() {
    for (Pair& pair : pairs_) {
        const bool touching = Touching(pair);
        if (touching && !pair.reported) {
            pair.reported = true;
            Queue(pair.trigger ? Kind::TriggerEnter : Kind::CollisionEnter, pair);
        } else if (touching && pair.trigger) {
            Queue(Kind::TriggerStay, pair);
        } else if (!touching && pair.reported) {
            Queue(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair);
        }
    }
    // Must come before the flags are cleared. A pair known only through Overlap would otherwise be
    // erased after every step and enter again in the next.
    std::erase_if(pairs_, [](const Pair& p) { return !Touching(p); });
    for (Pair& pair : pairs_) pair.overlapping = false;  // the next step's pass reports afresh
    Deliver();
}

// Pairs that have not sent an Enter go without an Exit. Queue reads the attached body here, so it
// must still be set for the body's object to be told.
void ContactTracker2D::Forget(const Collider2D& collider) {
    for (const Pair& pair : pairs_)
        if ((pair.a == &collider || pair.b == &collider) && pair.reported)
            Queue(pair.trigger ? Kind::TriggerExit : Kind::CollisionExit, pair);
    std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
}

void ContactTracker2D::Deliver() {
    queue_.Deliver([this](const Message& message) { Send(message); });
}

void ContactTracker2D::Send(const Message& m) {
    Collider2D* a = m.a.collider.get();
    Collider2D* b = m.b.collider.get();
    // If either collider is gone by now, neither side gets the message.
    if (!a || !b) return;
    Rigidbody2D* bodyA = m.a.body.get();
    Rigidbody2D* bodyB = m.b.body.get();
    switch (m.kind) {
        case Kind::TriggerEnter:
            ForEachReceiver(*a, bodyA, [&](Component& c) { c.OnTriggerEnter2D(*b); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { c.OnTriggerEnter2D(*a); });
            break;
        case Kind::TriggerStay:
            ForEachReceiver(*a, bodyA, [&](Component& c) { c.OnTriggerStay2D(*b); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { c.OnTriggerStay2D(*a); });
            break;
        case Kind::TriggerExit:
            ForEachReceiver(*a, bodyA, [&](Component& c) { c.OnTriggerExit2D(*b); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { c.OnTriggerExit2D(*a); });
            break;
        case Kind::CollisionEnter:
        case Kind::CollisionExit: {
            const bool enter = m.kind == Kind::CollisionEnter;
            // Stored normals point from a to b; each side sees them pointing towards itself.
            const Collision2D forA = CollisionFor(*a, bodyA, *b, bodyB, m.points, -1, m.relativeVelocity);
            // The stored velocity is b's minus a's. With a at rest and b moving at (-3, 0), a is
            // told (-3, 0) and b is told (3, 0).
            const Collision2D forB = CollisionFor(*b, bodyB, *a, bodyA, m.points, 1, -m.relativeVelocity);
            ForEachReceiver(*a, bodyA, [&](Component& c) { enter ? c.OnCollisionEnter2D(forA) : c.OnCollisionExit2D(forA); });
            ForEachReceiver(*b, bodyB, [&](Component& c) { enter ? c.OnCollisionEnter2D(forB) : c.OnCollisionExit2D(forB); });
            break;
        }
    }
}

}  // namespace engine
