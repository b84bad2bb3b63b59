/*
 * Turns the size and world scale into a Bullet box, or into no shape when it is too thin.
 */
#include "engine/physics3d/box_collider.hpp"

#include "engine/physics3d/bullet_bridge.hpp"

namespace engine {

void BoxCollider::SetSize(glm::vec3 size) {
    size_ = size;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
    // Bullet takes half extents; glm::abs keeps them positive under a mirrored scale, so size 2 at
    // scale -1 gives 1.
    const glm::vec3 half = glm::abs(size_ * scale) * 0.5f;
    const float smallest = std::min({half.x, half.y, half.z});
    if (!(smallest > kSmallestShape)) {
        ReportNoShape("BoxCollider", "its scaled size is too small");
        return nullptr;
    }
    return WithMargin(std::make_unique<btBoxShape>(ToBt(half)), smallest);
}

}  // namespace engine
