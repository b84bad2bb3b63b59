#pragma once
// ContactTracker2D: turns Box2D's contact callbacks into the components' contact messages.
//
// - Box2D reports touches per fixture pair while it steps; the tracker only counts them per collider
//   pair then. After the step it compares: a pair that has begun touching sends Enter, a trigger pair
//   still touching sends Stay (every step after its Enter), a pair no longer touching sends Exit. So a
//   shape rebuilt while touching sends nothing, and hooks never run inside Box2D.
// - Box2D never pairs two bodies of which neither is dynamic; for those, a trigger pair is found by
//   FindNonDynamicTriggerOverlaps before the step and reported here with Overlap. A pair touches in a
//   step when either source says so, so it does not begin again when a body changes type.
// - A collider that leaves the world for good (disabled, deactivated, destroyed) has its pairs end at
//   once: Exit is queued for each and delivered as soon as the current operation is over.
// - Messages go to every active and enabled component of the collider's object and, for a collider on
//   a child, of its body's object, in the order they were queued. A hook may deactivate, destroy or
//   create objects: what it causes is queued behind and delivered in the same pass, and components made
//   inactive on the way receive nothing more.
#include <vector>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/core/message_queue.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics2d/collision_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"

namespace engine {

class ContactTracker2D final : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    // `trigger` and `other` overlap in this step, though Box2D does not look at them; any number of
    // calls per pair and step, in either order.
    void Overlap(Collider2D& trigger, Collider2D& other);

    // Queues the messages of a step that has just ended, and delivers them.
    void AfterStep();
    // Queues the exits of a collider that leaves the world; they go out with the next Deliver.
    void Forget(const Collider2D& collider);
    void Deliver();

private:
    enum class Kind { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionExit };
    // One side of a pair, as it was when the message was queued.
    struct Side {
        Ref<Collider2D> collider;
        Ref<Rigidbody2D> body;
    };
    struct Pair {
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        int touches = 0;           // Box2D contacts touching now
        bool overlapping = false;  // reported by Overlap in this step
        bool reported = false;
        bool trigger = false;
        std::vector<ContactPoint2D> points;  // at the first touch; normals point from a to b
        glm::vec2 relativeVelocity{0, 0};    // b's minus a's, at the first touch
    };
    struct Message {
        Kind kind;
        Side a, b;
        std::vector<ContactPoint2D> points;
        glm::vec2 relativeVelocity;
    };

    Pair* Find(const Collider2D* a, const Collider2D* b);
    Pair& FindOrAdd(Collider2D* a, Collider2D* b);
    static bool Touching(const Pair& pair) { return pair.touches > 0 || pair.overlapping; }
    void Queue(Kind kind, const Pair& pair);
    void Send(const Message& message);

    std::vector<Pair> pairs_;  // in order of first touch, so delivery order repeats run after run
    MessageQueue<Message> queue_;
};

}  // namespace engine
