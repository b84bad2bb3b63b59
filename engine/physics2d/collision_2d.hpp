#pragma once
// Collision2D: what OnCollisionEnter2D and OnCollisionExit2D receive, seen from the object that gets
// the message: `collider` is the other one, `otherCollider` this object's own.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class Rigidbody2D;

struct ContactPoint2D {
    glm::vec2 point{0, 0};   // world space, on the touching surfaces
    glm::vec2 normal{0, 0};  // unit, pointing from the other collider towards this one
};

struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;       // the other collider's body; null for a collider without one
    Rigidbody2D* otherRigidbody = nullptr;  // this object's body
    std::vector<ContactPoint2D> contacts;   // at the first touch; empty on exit
    // The other body's velocity minus this one's, at the point of touch, before the bodies respond.
    glm::vec2 relativeVelocity{0, 0};

    GameObject& gameObject() const { return collider->gameObject(); }
    Transform& transform() const { return collider->transform(); }
};

}  // namespace engine
