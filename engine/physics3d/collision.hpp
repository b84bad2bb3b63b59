#pragma once
// Collision: what OnCollisionEnter and OnCollisionExit receive, seen from the object that gets the
// message: `collider` is the other one, `otherCollider` this object's own.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics3d/collider.hpp"

namespace engine {

class Rigidbody;

struct ContactPoint {
    // World space, on the other collider's surface: Bullet finds a contact at the start of a step, when
    // a fast body may already overlap the other a little, and the other's surface is where it struck.
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};  // unit, pointing from the other collider towards this one
};

struct Collision {
    Collider* collider = nullptr;
    Collider* otherCollider = nullptr;
    Rigidbody* rigidbody = nullptr;       // the other collider's body; null for a collider without one
    Rigidbody* otherRigidbody = nullptr;  // this object's body
    std::vector<ContactPoint> contacts;   // at the first touch; empty on exit
    // The other body's velocity minus this one's, as they were before the step that made them touch.
    glm::vec3 relativeVelocity{0, 0, 0};

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
