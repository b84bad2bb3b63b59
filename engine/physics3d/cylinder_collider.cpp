/*
 * Builds the Bullet shape of an upright cylinder from its sizes and the object's scale, and calls
 * ShapeChanged whenever a size is set.
 */
#include "engine/physics3d/cylinder_collider.hpp"

#include <cmath>

#include "engine/physics3d/bullet_bridge.hpp"

namespace engine {

void CylinderCollider::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CylinderCollider::SetHeight(float height) {
    height_ = height;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> CylinderCollider::MakeShape(glm::vec3 scale) const {
    const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.z));
    const float halfHeight = height_ * std::abs(scale.y) * 0.5f;
    // Default sizes at scale (10, 0.2, 10) give radius 5 and half height 0.1, so 0.1 is tested and
    // passed on for the margin.
    const float smallest = std::min(radius, halfHeight);
    if (!(smallest > kSmallestShape)) {
        ReportNoShape("CylinderCollider", "its scaled radius or height is too small");
        return nullptr;
    }
    return WithMargin(std::make_unique<btCylinderShape>(btVector3(radius, halfHeight, radius)), smallest);
}

}  // namespace engine
