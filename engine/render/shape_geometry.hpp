#pragma once
// Shape outlines and their drawing. Shapes are described in their own local space and drawn through an
// affine map to the screen (an orthographic camera maps any plane affinely), so one tessellation serves
// world objects and UI widgets alike.
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

// screen = map * (x, y, 1)
using Affine2 = glm::mat3;
glm::vec2 Apply(const Affine2& map, glm::vec2 local);
// How many screen pixels one local unit spans (the larger axis), for choosing a segment count.
float PixelsPerUnit(const Affine2& map);

std::vector<glm::vec2> EllipseContour(glm::vec2 size, int segments);
std::vector<glm::vec2> RoundedRectContour(glm::vec2 size, float radius, int segmentsPerCorner);
int SegmentsFor(float radiusInPixels);

struct ShapeStyle {
    Color fill = Color::White();
    bool filled = true;
    // A vertical gradient: `fill` at the bottom of the shape's bounds, this colour at the top.
    bool gradient = false;
    Color gradientTop = Color::White();
    float outlineWidth = 0;  // in local units
    Color outlineColor = Color::Black();
};

// Fills (convex: fast path with an anti-aliased edge; otherwise ear-clipped) and outlines a contour.
void DrawContour(DrawList& list, std::span<const glm::vec2> contour, const Affine2& map, const ShapeStyle& style);
// A ring between two radii, as a thick closed line.
void DrawRing(DrawList& list, glm::vec2 size, float thickness, const Affine2& map, const Color& color);
bool IsConvex(std::span<const glm::vec2> contour);

}  // namespace engine
