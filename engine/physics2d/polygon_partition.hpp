#pragma once
// ConvexPieces: cuts a polygon outline into convex pieces that Box2D can take. Box2D's polygons are
// convex with at most a handful of corners, while a collider's outline may be any simple polygon.
// - Corners within `weld` of the previous one, and corners on a straight line, are dropped first.
// - A convex outline of at most `maxCorners` corners stays whole (turned counter-clockwise); any other
//   simple outline becomes triangles, by ear clipping.
// - Fewer than 3 corners left, no area, or edges that cross: no pieces.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

std::vector<std::vector<glm::vec2>> ConvexPieces(std::vector<glm::vec2> outline, float weld, int maxCorners);

}  // namespace engine
