/*
 * Blends poses and copies them between a Transform and a Pose3D: positions mix linearly, rotations
 * by slerp, and a write sets position before rotation.
 */
#include "engine/physics3d/pose_3d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

Pose3D Pose3D::Lerp(const Pose3D& a, const Pose3D& b, float t) {
    return {glm::mix(a.position, b.position, t), glm::slerp(a.rotation, b.rotation, t)};
}

Pose3D ReadPose3D(const Transform& transform) { return {transform.position(), transform.rotation()}; }

void WritePose3D(Transform& transform, const Pose3D& pose) {
    transform.SetPosition(pose.position);
    transform.SetRotation(pose.rotation);
}

}  // namespace engine
