#pragma once
// Pose3D: where a 3D body stands: its transform's world position and rotation (y is up).
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

class Transform;

struct Pose3D {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};

    friend bool operator==(const Pose3D&, const Pose3D&) = default;

    // The pose a fraction t of the way from a to b (the rotation along the shorter arc).
    static Pose3D Lerp(const Pose3D& a, const Pose3D& b, float t);
};

Pose3D ReadPose3D(const Transform& transform);
void WritePose3D(Transform& transform, const Pose3D& pose);

}  // namespace engine
