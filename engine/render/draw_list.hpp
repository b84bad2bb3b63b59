#pragma once
// DrawList: everything one frame draws, as triangles in the logical screen space (1080 x 1920, origin
// bottom-left, y up), in drawing order. Renderers and UI widgets fill it; the backend turns it into
// SDL_RenderGeometry calls. Shapes come with a one-pixel anti-aliasing fringe, so edges stay smooth even
// on the software renderer.
//
// A clip region (up to a few half-planes) may be active: triangles added while it is set are cut to it,
// colours and texture coordinates interpolated. It serves image fills, scrolling textures and masks.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"

namespace engine {

using TextureId = std::uint32_t;  // 0: no texture

struct Vertex {
    glm::vec2 position;
    Color color;
    glm::vec2 uv{0, 0};
};

// A run of triangles with one texture; or (isRect) an axis-aligned rectangle of one colour, which a
// backend fills directly: software rasterizers are far quicker at that than at two triangles; or
// (isCopy) the part uvMin..uvMax of a texture copied upright onto the rectangle, tinted by rectColor,
// which a backend blits (opaque: over whatever was there, without blending).
struct DrawBatch {
    TextureId texture = 0;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    bool isRect = false;
    bool isCopy = false;
    bool opaque = false;
    glm::vec2 rectMin{0, 0};
    glm::vec2 rectMax{0, 0};
    Color rectColor;
    glm::vec2 uvMin{0, 0};
    glm::vec2 uvMax{1, 1};
};

// Points p with dot(normal, p) <= offset are inside.
struct HalfPlane {
    glm::vec2 normal;
    float offset;
};

class DrawList {
public:
    void Clear();

    // Raw triangles (three indices each, into `vertices`), clipped to the active region.
    void AddTriangles(std::span<const Vertex> vertices, std::span<const std::uint32_t> indices, TextureId texture = 0);

    // A filled convex polygon (points in order, either winding) with an anti-aliased edge. `colors` may
    // give one colour per point (gradients); otherwise `color` fills it.
    void AddConvexPolygon(std::span<const glm::vec2> points, const Color& color, std::span<const Color> colors = {});
    // A polyline of the given width (pixels), closed or open, with anti-aliased edges. `colors` may give
    // one colour per point (a gradient along the line); otherwise `color` draws it.
    void AddPolyline(std::span<const glm::vec2> points, float width, const Color& color, bool closed,
                     std::span<const Color> colors = {});
    // A textured quad: corners in order bottom-left, bottom-right, top-right, top-left of the texture.
    void AddTexturedQuad(const glm::vec2 corners[4], TextureId texture, const Color& tint,
                         glm::vec2 uvMin = {0, 0}, glm::vec2 uvMax = {1, 1});

    // A texture copied upright onto the screen rectangle [min, max] (texture rows top to bottom, as in
    // AddTexturedQuad); `opaque` when it covers what is below, alpha and all. Not clipped.
    void AddCopy(glm::vec2 min, glm::vec2 max, TextureId texture, const Color& tint, glm::vec2 uvMin = {0, 0},
                 glm::vec2 uvMax = {1, 1}, bool opaque = false);

    void SetClip(std::span<const HalfPlane> planes) { clip_.assign(planes.begin(), planes.end()); }
    void ClearClip() { clip_.clear(); }
    const std::vector<HalfPlane>& clip() const { return clip_; }

    const std::vector<Vertex>& vertices() const { return vertices_; }
    const std::vector<std::uint32_t>& indices() const { return indices_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }

private:
    // Every point on the inner side of every clip plane (true without a clip).
    bool InsideClip(std::span<const glm::vec2> points) const;
    void Emit(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture);
    void EmitClipped(const Vertex& a, const Vertex& b, const Vertex& c, TextureId texture);
    DrawBatch& BatchFor(TextureId texture);

    std::vector<Vertex> vertices_;
    std::vector<std::uint32_t> indices_;
    std::vector<DrawBatch> batches_;
    std::vector<HalfPlane> clip_;
};

}  // namespace engine
