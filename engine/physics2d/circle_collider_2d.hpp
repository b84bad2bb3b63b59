#pragma once
// CircleCollider2D: a circle of `radius` (0.5 by default) around the offset. The radius scales by the
// larger of the transform's |scale.x| and |scale.y|.
#include "engine/physics2d/collider_2d.hpp"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius() const { return radius_; }
    void SetRadius(float radius);

protected:
    void MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
