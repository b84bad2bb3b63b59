/*
 * Turns a radius and a scale into a Bullet sphere, or null when the result is too small.
 */
#include "engine/physics3d/sphere_collider.hpp"

#include "engine/physics3d/bullet_bridge.hpp"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
    const glm::vec3 s = glm::abs(scale);
    // Radius 0.5 at scale (-2, 1, 3) gives 1.5.
    const float radius = radius_ * std::max({s.x, s.y, s.z});
    // A NaN radius fails this test too.
    if (!(radius > kSmallestShape)) {
        ReportNoShape("SphereCollider", "its scaled radius is too small");
        return nullptr;
    }
    return std::make_unique<btSphereShape>(radius);
}

}  // namespace engine
