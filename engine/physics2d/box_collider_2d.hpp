#pragma once
// BoxCollider2D: a rectangle of `size` (1 x 1 by default) centred on the offset, scaled by the
// transform's world scale.
#include <glm/glm.hpp>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 size() const { return size_; }
    void SetSize(glm::vec2 size);

protected:
    void MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const override;

private:
    glm::vec2 size_{1, 1};
};

}  // namespace engine
