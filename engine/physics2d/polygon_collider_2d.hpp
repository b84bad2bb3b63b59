#pragma once
// PolygonCollider2D: a solid polygon through `points` (local units, around the offset, in either
// winding), scaled by the transform's world scale. Any simple outline works, concave ones too: it is
// cut into convex pieces (see ConvexPieces). An outline that crosses itself or has no area is logged
// and makes no shape.
#include <vector>

#include <glm/glm.hpp>

#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const std::vector<glm::vec2>& points() const { return points_; }
    void SetPoints(std::vector<glm::vec2> points);

protected:
    void MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const override;

private:
    std::vector<glm::vec2> points_;
};

}  // namespace engine
