/*
 * Converts between a 3D transform and the flat pose of a body, and blends two poses linearly.
 */
#include "engine/physics2d/pose_2d.hpp"

#include "engine/core/transform.hpp"

namespace engine {

// Nothing is wrapped or clamped: from 350 to 370 degrees, t = 0.5 gives 360.
Pose2D Pose2D::Lerp(const Pose2D& a, const Pose2D& b, float t) {
    return {a.position + (b.position - a.position) * t, a.angle + (b.angle - a.angle) * t};
}

Pose2D ReadPose2D(const Transform& transform) {
    const glm::vec3 p = transform.position();
    return {{p.x, p.y}, transform.eulerAngles().z};
}

void WritePose2D(Transform& transform, const Pose2D& pose) {
    const float z = transform.position().z;
    transform.SetPosition({pose.position, z});
    glm::vec3 euler = transform.eulerAngles();
    euler.z = pose.angle;
    transform.SetEulerAngles(euler);
}

}  // namespace engine
