#include "engine/ui/raw_image.hpp"

#include <cmath>

namespace engine {

void RawImage::DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) {
    const Color tint = EffectiveColor(color, groupAlpha);
    if (!texture || tint.a <= 0 || uvRect.z <= 0 || uvRect.w <= 0) return;
    const glm::vec2 lo = rectMin(), hi = rectMax();
    const glm::vec2 tile = (hi - lo) / glm::vec2(uvRect.z, uvRect.w);
    // Cut to the rectangle: four half-planes through its screen corners.
    const glm::vec2 corners[4] = {Apply(map, lo), Apply(map, {hi.x, lo.y}), Apply(map, hi), Apply(map, {lo.x, hi.y})};
    const glm::vec2 centre = (corners[0] + corners[2]) * 0.5f;
    std::vector<HalfPlane> planes;
    for (int i = 0; i < 4; ++i) {
        const glm::vec2 a = corners[i], b = corners[(i + 1) % 4];
        glm::vec2 normal{b.y - a.y, a.x - b.x};
        if (glm::dot(normal, centre - a) > 0) normal = -normal;
        planes.push_back({normal, glm::dot(normal, a)});
    }
    context.list.SetClip(planes);
    // The texture coordinate u at the left edge is uvRect.x; tiles start at whole units.
    const float startU = std::floor(uvRect.x), startV = std::floor(uvRect.y);
    for (float v = startV; v < uvRect.y + uvRect.w; v += 1) {
        for (float u = startU; u < uvRect.x + uvRect.z; u += 1) {
            const glm::vec2 tileLo = lo + glm::vec2(u - uvRect.x, v - uvRect.y) * tile;
            texture->Draw(context.list, map, tileLo, tileLo + tile, tint);
        }
    }
    context.list.ClearClip();
}

}  // namespace engine
