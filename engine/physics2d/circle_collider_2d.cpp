/*
 * Makes one Box2D circle from the scaled radius, placed on the body that carries the collider.
 */
#include "engine/physics2d/circle_collider_2d.hpp"

#include "engine/physics2d/box2d_bridge.hpp"

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = radius;
    ShapeChanged();
}

void CircleCollider2D::MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const {
    const float radius = radius_ * frame.RadiusScale();
    // Rejects zero and negative radii and, through the negation, NaN.
    if (!(radius > b2_linearSlop)) return ReportNoShape("CircleCollider2D", "its scaled radius is too small");
    b2CircleShape circle;
    circle.m_p = ToB2(frame.ToBody(offset()));
    circle.m_radius = radius;
    add(circle);
}

}  // namespace engine
