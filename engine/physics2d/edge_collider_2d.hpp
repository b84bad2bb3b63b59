#pragma once
// EdgeCollider2D: a line through `points` (local units, around the offset), scaled by the transform's
// world scale. Each segment collides from both sides; a line has no area, so a body made only of
// edges does not turn. Fewer than 2 distinct points are logged and make no shape.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const override;

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
