#pragma once
// Conversions between our types and Bullet's, and the tags on Bullet's objects, for the module's own
// sources (Bullet stays out of the public headers).
#include <algorithm>
#include <memory>

#include <btBulletDynamicsCommon.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics3d/pose_3d.hpp"

namespace engine {

class Collider;
class Rigidbody;

inline btVector3 ToBt(glm::vec3 v) { return {v.x, v.y, v.z}; }
inline glm::vec3 ToGlm(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline btQuaternion ToBt(const glm::quat& q) { return {q.x, q.y, q.z, q.w}; }
inline glm::quat ToGlm(const btQuaternion& q) {
    return {static_cast<float>(q.w()), static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z())};
}
inline btTransform ToBt(const Pose3D& pose) { return btTransform(ToBt(pose.rotation), ToBt(pose.position)); }
inline Pose3D ToPose(const btTransform& t) { return {ToGlm(t.getOrigin()), ToGlm(t.getRotation())}; }

// What a Bullet object stands for: its user pointer is a Collider (a static collider or a trigger)
// or a Rigidbody (a body, whose compound's children are its solid colliders).
enum BulletOwner : int { kColliderObject = 1, kBodyObject = 2 };

inline constexpr float kSmallestShape = 0.001f;  // below a millimetre Bullet's contacts fall apart

// Bullet keeps a margin inside box and cylinder surfaces; it must stay well within the shape.
template <class Shape>
std::unique_ptr<btCollisionShape> WithMargin(std::unique_ptr<Shape> shape, float smallestHalf) {
    shape->setMargin(std::min(0.04f, 0.2f * smallestHalf));
    return shape;
}

}  // namespace engine
