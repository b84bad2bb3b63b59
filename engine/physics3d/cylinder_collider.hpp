#pragma once
// CylinderCollider: an upright cylinder (axis y) of `radius` 0.5 and `height` 1 by default, so it fits
// the unit cube like a BoxCollider of the same scale: a round arena is an object scaled (10, 0.2, 10).
// The radius scales by the larger of |scale.x| and |scale.z|, the height by |scale.y|.
#include "engine/physics3d/collider.hpp"

namespace engine {

class CylinderCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    float height() const { return height_; }
    void SetHeight(float height);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
    float height_ = 1;
};

}  // namespace engine
