#pragma once
// ContactTracker3D: turns Bullet's contact manifolds into the components' contact messages.
//
// - After each step it reads every manifold: a pair of colliders touches when a point is closer than
//   1 cm (solid pairs, so resting contacts stay steady) or overlaps (triggers). A pair that has begun
//   touching sends Enter, a pair no longer touching sends Exit. So a shape rebuilt while touching sends
//   nothing, and hooks never run inside Bullet.
// - A collider that leaves the world for good (disabled, deactivated, destroyed) has its pairs end at
//   once: Exit is queued for each and delivered as soon as the current operation is over.
// - Messages go to every active and enabled component of the collider's object and, for a collider on
//   a child, of its body's object, in the order they were queued. A hook may deactivate, destroy or
//   create objects: what it causes is queued behind and delivered in the same pass, and components made
//   inactive on the way receive nothing more.
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/message_queue.hpp"
#include "engine/core/ref.hpp"
#include "engine/physics3d/collision.hpp"
#include "engine/physics3d/rigidbody.hpp"

class btCollisionDispatcher;
class btCollisionObject;

namespace engine {

class ContactTracker3D {
public:
    // Compares the manifolds of a step that has just ended with the pairs known, queues the messages
    // and delivers them.
    void AfterStep(btCollisionDispatcher& dispatcher);
    // Queues the exits of a collider that leaves the world; they go out with the next Deliver.
    void Forget(const Collider& collider);
    void Deliver();

private:
    enum class Kind { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };
    struct Side {
        Ref<Collider> collider;
        Ref<Rigidbody> body;
    };
    struct Touch {
        glm::vec3 onA, onB;  // the point on each surface
        glm::vec3 normal;    // from a to b
    };
    struct Pair {
        Collider* a = nullptr;
        Collider* b = nullptr;
        bool trigger = false;
        bool entering = true;  // first seen in this step
        bool seen = false;
        std::vector<Touch> touches;  // at the first touch
    };
    struct Message {
        Kind kind;
        Side a, b;
        std::vector<Touch> touches;
        glm::vec3 relativeVelocity;  // b's minus a's
    };

    // The collider behind a manifold's object (for a body, its compound's child `part`).
    static Collider* ColliderAt(const btCollisionObject* object, int part);
    static glm::vec3 VelocityBefore(const Collider* collider);
    Pair* Find(const Collider* a, const Collider* b);
    // The collision as `self` sees it: the points on the other's surface, normals towards self.
    static Collision CollisionFor(Collider& self, Rigidbody* selfBody, Collider& other, Rigidbody* otherBody,
                                  const Message& message, bool selfIsA);
    void Queue(Kind kind, const Pair& pair, glm::vec3 relativeVelocity);
    void Send(const Message& message);

    std::vector<Pair> pairs_;  // in order of first touch, so delivery order repeats run after run
    MessageQueue<Message> queue_;
};

}  // namespace engine
