/*
 * Turns a list of points into one two-sided Box2D edge per pair of neighbours and passes each to
 * the sink it is given.
 */
#include "engine/physics2d/edge_collider_2d.hpp"

#include "engine/physics2d/box2d_bridge.hpp"

namespace engine {

void EdgeCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void EdgeCollider2D::MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const {
    bool made = false;
    // Lists of 0 or 1 points skip the loop and are reported below. Lengths are measured after
    // ToBody, so scaling can make points coincide.
    for (std::size_t i = 1; i < points_.size(); ++i) {
        const glm::vec2 from = frame.ToBody(offset() + points_[i - 1]);
        const glm::vec2 to = frame.ToBody(offset() + points_[i]);
        if (glm::distance(from, to) <= b2_linearSlop) continue;  // Box2D cannot take a zero-length edge
        b2EdgeShape edge;
        edge.SetTwoSided(ToB2(from), ToB2(to));
        add(edge);
        made = true;
    }
    if (!made) ReportNoShape("EdgeCollider2D", "it needs at least 2 distinct points");
}

}  // namespace engine
