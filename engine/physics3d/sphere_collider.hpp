#pragma once
// SphereCollider: a ball of `radius` (0.5 by default) around the centre; the radius scales by the
// largest of the transform's |scale| components.
#include "engine/physics3d/collider.hpp"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
