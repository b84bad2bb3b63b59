/*
 * Builds shape outlines in local units and turns them into draw-list geometry. The contour
 * functions return points around the origin, and DrawContour drops repeated points, maps the rest
 * to the screen and adds the fill first and the outline after it. Bounds, convexity and ear
 * clipping are worked out on the local points, and only the emitted positions are mapped; both
 * lists keep the same order, so an index into one fits the other. Nothing is stored between calls.
 */
#include "engine/render/shape_geometry.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

// Positive when b lies counter-clockwise of a (y up), negative when clockwise, and zero when they
// are parallel.
float Cross(glm::vec2 a, glm::vec2 b) { return a.x * b.y - a.y * b.x; }

// Checks on which side of each edge p lies. A point on an edge gives a zero, which counts as
// neither sign, so the border belongs to the triangle; either winding works.
bool PointInTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    const bool hasNeg = d1 < 0 || d2 < 0 || d3 < 0, hasPos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(hasNeg && hasPos);
}

// Ear clipping of a simple polygon into triangles (indices into `points`).
std::vector<std::uint32_t> Triangulate(std::span<const glm::vec2> points) {
    std::vector<std::uint32_t> remaining(points.size());
    for (std::uint32_t i = 0; i < remaining.size(); ++i) remaining[i] = i;
    float area = 0;
    // The sum is twice the signed area, positive for counter-clockwise points: (0,0), (2,0),
    // (2,1), (0,1) gives 0 + 2 + 2 + 0 = 4 for an area of 2.
    for (std::size_t i = 0; i < points.size(); ++i) area += Cross(points[i], points[(i + 1) % points.size()]);
    // Only the index order is turned round, never the points, so that the corner test below can
    // take a positive cross product as convex for either input winding.
    if (area < 0) std::reverse(remaining.begin(), remaining.end());
    std::vector<std::uint32_t> triangles;
    std::size_t guard = 0;
    // A pass clips one corner or ends the loop, so n points need n - 3 passes before the last
    // triangle is left; the guard is a second bound on that.
    while (remaining.size() > 3 && guard++ < points.size() * points.size()) {
        const std::size_t n = remaining.size();
        bool clipped = false;
        for (std::size_t i = 0; i < n; ++i) {
            const std::uint32_t ia = remaining[(i + n - 1) % n], ib = remaining[i], ic = remaining[(i + 1) % n];
            const glm::vec2 a = points[ia], b = points[ib], c = points[ic];
            // Zero is skipped too: a corner on a straight line would give a triangle without area.
            if (Cross(b - a, c - b) <= 0) continue;  // reflex corner
            bool empty = true;
            // An ear may be cut off only if no other remaining point lies in it or on its border,
            // or the triangle would cover ground outside the polygon.
            for (std::uint32_t other : remaining)
                if (other != ia && other != ib && other != ic && PointInTriangle(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            if (!empty) continue;
            triangles.insert(triangles.end(), {ia, ib, ic});
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple polygon: draw what was found
    }
    // Fewer than three points give no triangles at all, and a remainder of four or more after an
    // early stop is left out.
    if (remaining.size() == 3) triangles.insert(triangles.end(), {remaining[0], remaining[1], remaining[2]});
    return triangles;
}

}  // namespace

// The third component of 1 lets the map's last column, the translation, take part.
glm::vec2 Apply(const Affine2& map, glm::vec2 local) { return glm::vec2(map * glm::vec3(local, 1)); }

// The first two columns are the images of the local x and y unit vectors, so their lengths are the
// scales: 3 and 2 pixels give 3.
float PixelsPerUnit(const Affine2& map) {
    return std::max(glm::length(glm::vec2(map[0])), glm::length(glm::vec2(map[1])));
}

// A radius of 50 pixels gives 30 segments; 10 would give 6 and is raised to 12, and 300 would give
// 180 and is cut to 128.
int SegmentsFor(float radiusInPixels) { return std::clamp(static_cast<int>(radiusInPixels * 0.6f), 12, 128); }

// Size is the full width and height. The points run counter-clockwise (y up) from (size.x / 2, 0),
// and the first is not repeated at the end, so the caller closes the line.
std::vector<glm::vec2> EllipseContour(glm::vec2 size, int segments) {
    std::vector<glm::vec2> points(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        points[static_cast<std::size_t>(i)] = {std::cos(a) * size.x * 0.5f, std::sin(a) * size.y * 0.5f};
    }
    return points;
}

std::vector<glm::vec2> RoundedRectContour(glm::vec2 size, float radius, int segmentsPerCorner) {
    const glm::vec2 half = size * 0.5f;
    // The corners can't take more than half the shorter side: a 4 by 2 rectangle with radius 3
    // gets radius 1.
    radius = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    if (radius <= 0) return {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    // The order, from the bottom right counter-clockwise, must match the start angles below: -90,
    // 0, 90 and 180 degrees.
    const glm::vec2 centres[4] = {{half.x - radius, -half.y + radius},
                                  {half.x - radius, half.y - radius},
                                  {-half.x + radius, half.y - radius},
                                  {-half.x + radius, -half.y + radius}};
    std::vector<glm::vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        const float start = std::numbers::pi_v<float> * (-0.5f + 0.5f * static_cast<float>(corner));
        // Both ends of the arc are included, so 3 segments give 4 points per corner, and the
        // straight sides arise between one arc's last point and the next one's first. The count
        // must be at least 1, as the angle is divided by it.
        for (int s = 0; s <= segmentsPerCorner; ++s) {
            const float a = start + std::numbers::pi_v<float> * 0.5f * static_cast<float>(s) /
                                        static_cast<float>(segmentsPerCorner);
            points.push_back(centres[corner] + glm::vec2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return points;
}

// Convex here means that the turns at the corners share one direction, whichever it is. Nearly
// straight corners have no say, and three points or fewer pass at once.
bool IsConvex(std::span<const glm::vec2> contour) {
    const std::size_t n = contour.size();
    if (n < 4) return true;
    int sign = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const float c = Cross(contour[(i + 1) % n] - contour[i], contour[(i + 2) % n] - contour[(i + 1) % n]);
        if (std::abs(c) < 1e-9f) continue;
        const int s = c > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

void DrawContour(DrawList& list, std::span<const glm::vec2> outline, const Affine2& map, const ShapeStyle& style) {
    // Repeated points (a rounded rectangle whose corners meet, a polygon closed on its first point) would
    // give edges without a direction.
    std::vector<glm::vec2> unique;
    unique.reserve(outline.size());
    for (const glm::vec2& p : outline)
        if (unique.empty() || glm::distance(p, unique.back()) > 1e-5f) unique.push_back(p);
    while (unique.size() > 1 && glm::distance(unique.front(), unique.back()) <= 1e-5f) unique.pop_back();
    const std::span<const glm::vec2> contour = unique;
    // Two distinct points still make a line for the outline, while a fill needs three.
    if (contour.size() < 2) return;
    std::vector<glm::vec2> screen(contour.size());
    for (std::size_t i = 0; i < contour.size(); ++i) screen[i] = Apply(map, contour[i]);

    if (style.filled && contour.size() >= 3) {
        std::vector<Color> colors;
        // One colour per contour point, blended by local height, so the gradient turns with the
        // shape. With y from -1 to 1, a point at 0 gets an even mix; a contour without height gets
        // the plain fill. Without a gradient the list stays empty.
        if (style.gradient) {
            float low = contour[0].y, high = contour[0].y;
            for (const glm::vec2& p : contour) low = std::min(low, p.y), high = std::max(high, p.y);
            for (const glm::vec2& p : contour)
                colors.push_back(Color::Lerp(style.fill, style.gradientTop, high > low ? (p.y - low) / (high - low) : 0));
        }
        if (IsConvex(contour)) {
            list.AddConvexPolygon(screen, style.fill, colors);
        } else {
            std::vector<Vertex> vertices(screen.size());
            for (std::size_t i = 0; i < screen.size(); ++i)
                vertices[i] = {screen[i], colors.empty() ? style.fill : colors[i], {}};
            list.AddTriangles(vertices, Triangulate(contour));
            list.AddPolyline(screen, 1.0f, style.fill, true);  // smooths the edge
        }
    }
    // Widths are local, so 0.1 at 50 pixels per unit becomes 5 pixels. Under uneven scaling the
    // larger axis decides for the whole line.
    if (style.outlineWidth > 0)
        list.AddPolyline(screen, style.outlineWidth * PixelsPerUnit(map), style.outlineColor, true);
}

void DrawRing(DrawList& list, glm::vec2 size, float thickness, const Affine2& map, const Color& color) {
    const float pixels = PixelsPerUnit(map);
    // The line follows the middle of the band so that the ring's outer edge meets `size`: size 2
    // with thickness 0.5 gives a diameter of 1.5, and a stroke from radius 0.5 to 1.
    const glm::vec2 mid = size - glm::vec2(thickness);
    std::vector<glm::vec2> contour = EllipseContour(mid, SegmentsFor(mid.x * 0.5f * pixels));
    for (glm::vec2& p : contour) p = Apply(map, p);
    list.AddPolyline(contour, thickness * pixels, color, true);
}

}  // namespace engine
