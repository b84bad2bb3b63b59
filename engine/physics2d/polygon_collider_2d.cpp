/*
 * Turns the stored points into Box2D polygons: offset and frame are applied to each point, the
 * outline is cut into convex pieces, and each piece reaches the sink as its own shape.
 */
#include "engine/physics2d/polygon_collider_2d.hpp"

#include "engine/physics2d/box2d_bridge.hpp"
#include "engine/physics2d/polygon_partition.hpp"

namespace engine {

void PolygonCollider2D::SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    ShapeChanged();
}

void PolygonCollider2D::MakeShapes(const ColliderFrame2D& frame, const ShapeSink& add) const {
    std::vector<glm::vec2> outline;
    for (glm::vec2 p : points_) outline.push_back(frame.ToBody(offset() + p));
    // Cut after the frame is applied, so the weld distance is in body units and a winding turned
    // round by a mirroring scale is still put right.
    const auto pieces = ConvexPieces(std::move(outline), b2_linearSlop, b2_maxPolygonVertices);
    if (pieces.empty())
        return ReportNoShape("PolygonCollider2D", "its points make no simple outline with an area");
    for (const std::vector<glm::vec2>& piece : pieces) {
        std::vector<b2Vec2> corners;
        for (glm::vec2 p : piece) corners.push_back(ToB2(p));
        b2PolygonShape polygon;
        polygon.Set(corners.data(), static_cast<int32>(corners.size()));
        add(polygon);
    }
}

}  // namespace engine
