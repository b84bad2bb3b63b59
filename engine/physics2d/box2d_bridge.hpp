#pragma once
// Conversions between our types and Box2D's, for the module's own sources (Box2D stays out of the
// public headers).
#include <cstdint>

#include <box2d/box2d.h>
#include <glm/glm.hpp>

#include "engine/physics2d/collider_2d.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"

namespace engine {

inline b2Vec2 ToB2(glm::vec2 v) { return {v.x, v.y}; }
inline glm::vec2 ToGlm(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType ToB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
    }
    return b2_dynamicBody;
}

// Every fixture's user data points at the collider that made it.
inline Collider2D* ColliderOf(b2Fixture* fixture) {
    return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}
inline std::uintptr_t UserDataFor(const Collider2D& collider) {
    return reinterpret_cast<std::uintptr_t>(&collider);
}

}  // namespace engine
