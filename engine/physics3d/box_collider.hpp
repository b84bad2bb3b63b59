#pragma once
// BoxCollider: a box of `size` (1 x 1 x 1 by default) around the centre, scaled by the transform's
// world scale.
#include <glm/glm.hpp>

#include "engine/physics3d/collider.hpp"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size() const { return size_; }
    void SetSize(glm::vec3 size);

protected:
    std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;

private:
    glm::vec3 size_{1, 1, 1};
};

}  // namespace engine
