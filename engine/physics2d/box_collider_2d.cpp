/*
 * Makes one Box2D polygon from the size, in the coordinates of the body that carries the collider.
 */
#include "engine/physics2d/box_collider_2d.hpp"

#include <cmath>

#include "engine/physics2d/box2d_bridge.hpp"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 size) {
    size_ = size;
    ShapeChanged();
}

void BoxCollider2D::MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const {
    const glm::vec2 half = glm::abs(size_ * frame.scale) * 0.5f;
    // Written as a negated test so that NaN fails too. A negative scale passes, since the half
    // extents are absolute.
    if (!(half.x > b2_linearSlop && half.y > b2_linearSlop))
        return ReportNoShape("BoxCollider2D", "its scaled size is too small");
    b2PolygonShape box;
    box.SetAsBox(half.x, half.y, ToB2(frame.ToBody(offset())), glm::radians(frame.angle));
    add(box);
}

}  // namespace engine
