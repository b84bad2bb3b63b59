#include "engine/render/draw_list.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kFringe = 1.0f;  // pixels of anti-aliasing on each edge

Vertex Lerp(const Vertex& a, const Vertex& b, float t) {
    return {a.position + (b.position - a.position) * t, Color::Lerp(a.color, b.color, t), a.uv + (b.uv - a.uv) * t};
}

float SignedArea(std::span<const glm::vec2> points) {
    float area = 0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const glm::vec2& a = points[i];
        const glm::vec2& b = points[(i + 1) % points.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return area * 0.5f;
}

glm::vec2 Perpendicular(glm::vec2 v) { return {v.y, -v.x}; }

glm::vec2 SafeNormalize(glm::vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : glm::vec2(0, 0);
}

// The join direction at a corner between segments with normals n0 and n1, scaled so the offset edges meet
// (a miter), limited so sharp corners do not shoot out.
glm::vec2 MiterNormal(glm::vec2 n0, glm::vec2 n1) {
    glm::vec2 m = n0 + n1;
    const float len2 = glm::dot(m, m);
    if (len2 < 1e-6f) return n0;
    m /= len2 * 0.5f;  // |m| = 1 / cos(half angle)
    const float limit = 2.5f;
    const float mlen = glm::length(m);
    return mlen > limit ? m * (limit / mlen) : m;
}

// Software rasterizers walk each triangle's bounding box, so long thin triangles cost far more than their
// area: long edges are cut into pieces of this many pixels at most, and fills are laid out as strips.
constexpr float kMaxEdge = 40;

std::vector<glm::vec2> SplitLongEdges(std::span<const glm::vec2> points, bool closed) {
    std::vector<glm::vec2> out;
    out.reserve(points.size());
    const std::size_t edges = closed ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < points.size(); ++i) {
        out.push_back(points[i]);
        if (i >= edges) continue;
        const glm::vec2 a = points[i], b = points[(i + 1) % points.size()];
        const int pieces = static_cast<int>(glm::length(b - a) / kMaxEdge);
        for (int k = 1; k <= pieces; ++k) out.push_back(a + (b - a) * (static_cast<float>(k) / static_cast<float>(pieces + 1)));
    }
    return out;
}

// Four corners whose edges run along the axes, in either winding.
bool IsAxisAlignedRect(std::span<const glm::vec2> p) {
    if (p.size() != 4) return false;
    for (std::size_t i = 0; i < 4; ++i) {
        const glm::vec2 a = p[i], b = p[(i + 1) % 4];
        if (a.x != b.x && a.y != b.y) return false;
    }
    return p[0] != p[2];
}

// Adds, on every edge, a point at the height of each corner the edge passes, so that both sides of the
// polygon have a point at every corner height: the fill can then be laid out in horizontal bands
// between points of the outline itself, and the edge's fringe shares those points (no cracks).
void AddBandPoints(std::vector<glm::vec2>& points, std::vector<Color>& colors) {
    std::vector<float> levels;
    for (const glm::vec2& p : points) levels.push_back(p.y);
    std::sort(levels.begin(), levels.end());
    std::vector<glm::vec2> outPoints;
    std::vector<Color> outColors;
    const std::size_t n = points.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = points[i], b = points[(i + 1) % n];
        outPoints.push_back(a);
        if (!colors.empty()) outColors.push_back(colors[i]);
        const float lo = std::min(a.y, b.y), hi = std::max(a.y, b.y);
        auto first = std::upper_bound(levels.begin(), levels.end(), lo + 1e-4f);
        auto last = std::lower_bound(levels.begin(), levels.end(), hi - 1e-4f);
        std::vector<float> crossed;
        if (first < last) crossed.assign(first, last);
        crossed.erase(std::unique(crossed.begin(), crossed.end()), crossed.end());
        if (b.y < a.y) std::reverse(crossed.begin(), crossed.end());
        for (float y : crossed) {
            const float t = (y - a.y) / (b.y - a.y);
            outPoints.push_back(a + (b - a) * t);
            if (!colors.empty()) outColors.push_back(Color::Lerp(colors[i], colors[(i + 1) % n], t));
        }
    }
    points.swap(outPoints);
    colors.swap(outColors);
}

// Triangles filling a convex ring in horizontal bands: the ring has a point at every corner height on
// both sides (AddBandPoints), so each band is a quad of four of its own points, and its bounding box is
// about its area (software rasterizers walk the box of every triangle).
void BandTriangles(std::span<const glm::vec2> ring, std::uint32_t stride, std::vector<std::uint32_t>& indices) {
    const std::size_t n = ring.size();
    const auto next = [n](std::size_t i) { return (i + 1) % n; };
    const auto prev = [n](std::size_t i) { return (i + n - 1) % n; };
    const auto idx = [stride](std::size_t i) { return static_cast<std::uint32_t>(i) * stride; };
    std::size_t top = 0;
    for (std::size_t i = 1; i < n; ++i)
        if (ring[i].y > ring[top].y) top = i;
    // A flat top is a run of points at the top height: start from its two ends.
    std::size_t left = top, right = top;
    while (next(left) != top && ring[next(left)].y == ring[top].y) left = next(left);
    while (prev(right) != left && ring[prev(right)].y == ring[top].y) right = prev(right);
    if (left == right) {  // a pointed top: its first triangle takes the points on both sides
        indices.insert(indices.end(), {idx(top), idx(next(top)), idx(prev(top))});
        left = next(top);
        right = prev(top);
    }
    // Walk down both sides; at each step take the side whose next point is higher.
    while (next(left) != right && left != right) {
        const std::size_t l = next(left), r = prev(right);
        if (ring[l].y >= ring[r].y) {
            indices.insert(indices.end(), {idx(left), idx(l), idx(right)});
            left = l;
        } else {
            indices.insert(indices.end(), {idx(right), idx(left), idx(r)});
            right = r;
        }
    }
}

}  // namespace

void DrawList::Clear() {
    vertices_.clear();
    indices_.clear();
    batches_.clear();
    clip_.clear();
}

DrawBatch& DrawList::BatchFor(TextureId texture) {
    if (batches_.empty() || batches_.back().texture != texture || batches_.back().isRect || batches_.back().isCopy)
    {
        DrawBatch batch;
        batch.texture = texture;
        batch.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_.push_back(batch);
    }
    return batches_.back();
}

void DrawList::Emit(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture) {
    DrawBatch& batch = BatchFor(texture);
    const auto base = static_cast<std::uint32_t>(vertices_.size());
    vertices_.push_back(a);
    vertices_.push_back(b);
    vertices_.push_back(c);
    indices_.insert(indices_.end(), {base, base + 1, base + 2});
    batch.indexCount += 3;
}

bool DrawList::InsideClip(std::span<const glm::vec2> points) const {
    for (const HalfPlane& plane : clip_)
        for (const glm::vec2& p : points)
            if (glm::dot(plane.normal, p) > plane.offset) return false;
    return true;
}

void DrawList::EmitClipped(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture) {
    const glm::vec2 corners[3] = {a.position, b.position, c.position};
    if (InsideClip(corners)) {
        Emit(a, b, c, texture);
        return;
    }
    // Sutherland-Hodgman against each half-plane, then a fan of what is left.
    std::vector<Vertex> polygon{a, b, c};
    std::vector<Vertex> next;
    for (const HalfPlane& plane : clip_) {
        next.clear();
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vertex& p = polygon[i];
            const Vertex& q = polygon[(i + 1) % polygon.size()];
            const float dp = glm::dot(plane.normal, p.position) - plane.offset;
            const float dq = glm::dot(plane.normal, q.position) - plane.offset;
            if (dp <= 0) next.push_back(p);
            if ((dp <= 0) != (dq <= 0)) {
                // The same edge shared by two triangles must be cut at the very same point, whichever way
                // round it is walked, or hairline gaps open between them.
                const bool swap = p.position.x > q.position.x || (p.position.x == q.position.x && p.position.y > q.position.y);
                next.push_back(swap ? Lerp(q, p, dq / (dq - dp)) : Lerp(p, q, dp / (dp - dq)));
            }
        }
        polygon.swap(next);
        if (polygon.size() < 3) return;
    }
    for (std::size_t i = 1; i + 1 < polygon.size(); ++i) Emit(polygon[0], polygon[i], polygon[i + 1], texture);
}

void DrawList::AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, TextureId texture) {
    bool inside = true;
    for (const Vertex& v : vertices) inside = inside && InsideClip({&v.position, 1});
    if (inside) {
        DrawBatch& batch = BatchFor(texture);
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        vertices_.insert(vertices_.end(), vertices.begin(), vertices.end());
        for (std::uint32_t index : indices) indices_.push_back(base + index);
        batch.indexCount += static_cast<std::uint32_t>(indices.size());
        return;
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3)
        EmitClipped(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]], texture);
}

void DrawList::AddConvexPolygon(std::span<const glm::vec2> outline, const Color& color, std::span<const Color> outlineColors) {
    if (outline.size() < 3) return;
    if (outlineColors.empty() && InsideClip(outline) && IsAxisAlignedRect(outline)) {
        DrawBatch rect;
        rect.isRect = true;
        rect.rectMin = glm::min(outline[0], outline[2]);
        rect.rectMax = glm::max(outline[0], outline[2]);
        rect.rectColor = color;
        rect.firstIndex = static_cast<std::uint32_t>(indices_.size());
        batches_.push_back(rect);
        return;
    }
    // Per-point colours (gradients) keep the given points; plain fills get their long edges cut.
    std::vector<glm::vec2> points = outlineColors.empty() ? SplitLongEdges(outline, true)
                                                          : std::vector<glm::vec2>(outline.begin(), outline.end());
    std::vector<Color> colors(outlineColors.begin(), outlineColors.end());
    AddBandPoints(points, colors);
    const std::size_t n = points.size();
    const float orientation = SignedArea(points) >= 0 ? 1.0f : -1.0f;
    auto colorAt = [&](std::size_t i) { return colors.size() == n ? colors[i] : color; };

    // Outward normal of each edge i -> i+1 (counter-clockwise polygons have the outside on the right).
    std::vector<glm::vec2> edgeNormals(n);
    for (std::size_t i = 0; i < n; ++i)
        edgeNormals[i] = SafeNormalize(Perpendicular(points[(i + 1) % n] - points[i])) * orientation;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(2 * n);
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 m = MiterNormal(edgeNormals[(i + n - 1) % n], edgeNormals[i]) * (kFringe * 0.5f);
        const Color c = colorAt(i);
        vertices.push_back({points[i] - m, c, {}});             // inner, opaque
        vertices.push_back({points[i] + m, c.WithAlpha(0), {}});  // outer, clear
    }
    BandTriangles(points, 2, indices);  // over the inner points, which are the even ones
    for (std::uint32_t i = 0; i < n; ++i) {
        const std::uint32_t j = static_cast<std::uint32_t>((i + 1) % n);
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * j + 1, 2 * i, 2 * j + 1, 2 * j});
    }
    AddTriangles(vertices, indices);
}

void DrawList::AddPolyline(std::span<const glm::vec2> line, float width, const Color& color, bool closed,
                           std::span<const Color> lineColors) {
    if (line.size() < 2 || width <= 0) return;
    const std::vector<glm::vec2> split = lineColors.empty() ? SplitLongEdges(line, closed) : std::vector<glm::vec2>();
    const std::span<const glm::vec2> points = lineColors.empty() ? std::span<const glm::vec2>(split) : line;
    const std::span<const Color> colors = lineColors;
    const std::size_t n = points.size();
    const std::size_t segments = closed ? n : n - 1;
    std::vector<glm::vec2> segmentNormals(segments);
    for (std::size_t i = 0; i < segments; ++i)
        segmentNormals[i] = SafeNormalize(Perpendicular(points[(i + 1) % n] - points[i]));

    // A line thinner than a pixel keeps a pixel of coverage and fades instead.
    const float core = std::max(width - kFringe, 0.0f) * 0.5f;
    const float edge = core + kFringe;
    const float coverage = std::min(width / kFringe, 1.0f);
    std::vector<Vertex> vertices;
    vertices.reserve(4 * n);
    for (std::size_t i = 0; i < n; ++i) {
        glm::vec2 m;
        if (closed)
            m = MiterNormal(segmentNormals[(i + segments - 1) % segments], segmentNormals[i % segments]);
        else if (i == 0)
            m = segmentNormals[0];
        else if (i == n - 1)
            m = segmentNormals[segments - 1];
        else
            m = MiterNormal(segmentNormals[i - 1], segmentNormals[i]);
        const Color c = colors.size() == n ? colors[i] : color;
        const Color inner = c.WithAlpha(c.a * coverage);
        vertices.push_back({points[i] + m * edge, c.WithAlpha(0), {}});
        vertices.push_back({points[i] + m * core, inner, {}});
        vertices.push_back({points[i] - m * core, inner, {}});
        vertices.push_back({points[i] - m * edge, c.WithAlpha(0), {}});
    }
    std::vector<std::uint32_t> indices;
    // A line of a pixel or less has no core between its two fringes: no strip of zero width is sent,
    // which a software rasterizer would still set up triangle by triangle.
    const bool hasCore = core > 0;
    for (std::uint32_t s = 0; s < segments; ++s) {
        const std::uint32_t a = 4 * s, b = 4 * static_cast<std::uint32_t>((s + 1) % n);
        for (std::uint32_t k = 0; k < 3; ++k)
            if (k != 1 || hasCore) indices.insert(indices.end(), {a + k, a + k + 1, b + k + 1, a + k, b + k + 1, b + k});
    }
    AddTriangles(vertices, indices);
}

void DrawList::AddCopy(glm::vec2 min, glm::vec2 max, TextureId texture, const Color& tint, glm::vec2 uvMin,
                       glm::vec2 uvMax, bool opaque) {
    DrawBatch copy;
    copy.isCopy = true;
    copy.opaque = opaque;
    copy.texture = texture;
    copy.rectMin = min;
    copy.rectMax = max;
    copy.rectColor = tint;
    copy.uvMin = uvMin;
    copy.uvMax = uvMax;
    copy.firstIndex = static_cast<std::uint32_t>(indices_.size());
    batches_.push_back(copy);
}

void DrawList::AddTexturedQuad(const glm::vec2 corners[4], TextureId texture, const Color& tint, glm::vec2 uvMin,
                               glm::vec2 uvMax) {
    // Texture rows run top to bottom, the screen's y runs upwards.
    const Vertex v[4] = {{corners[0], tint, {uvMin.x, uvMax.y}},
                         {corners[1], tint, {uvMax.x, uvMax.y}},
                         {corners[2], tint, {uvMax.x, uvMin.y}},
                         {corners[3], tint, {uvMin.x, uvMin.y}}};
    const std::uint32_t idx[6] = {0, 1, 2, 0, 2, 3};
    AddTriangles(v, idx, texture);
}

}  // namespace engine
