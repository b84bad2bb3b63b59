#pragma once
// Pose2D: where a 2D body stands. 2D physics reads an object's place from its transform: the world x and
// y of its position, and its world turn about z in degrees (counter-clockwise). The transform's z and
// its turns about x and y belong to drawing and are left as they are.
#include <glm/glm.hpp>

namespace engine {

class Transform;

struct Pose2D {
    glm::vec2 position{0, 0};
    float angle = 0;  // degrees

    friend bool operator==(const Pose2D&, const Pose2D&) = default;

    // The pose a fraction t of the way from a to b. Angles are a body's running angle (they may pass
    // 360), so the blend never takes the long way round.
    static Pose2D Lerp(const Pose2D& a, const Pose2D& b, float t);
};

Pose2D ReadPose2D(const Transform& transform);
void WritePose2D(Transform& transform, const Pose2D& pose);

}  // namespace engine
