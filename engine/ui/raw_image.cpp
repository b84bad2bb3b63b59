#include "engine/ui/raw_image.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/render/picture_cache.hpp"

namespace engine {

namespace {

// The screen's pixels of one tile when `map` draws the element upright (scaled, not turned or mirrored),
// so that tiles can be copied from a texture; none otherwise.
std::optional<glm::ivec2> UprightTilePixels(const Affine2& map, glm::vec2 tile, float pixelScale) {
    if (map[0][1] != 0 || map[1][0] != 0 || map[0][0] <= 0 || map[1][1] <= 0) return std::nullopt;
    const glm::vec2 pixels = glm::round(tile * glm::vec2(map[0][0], map[1][1]) * pixelScale);
    if (pixels.x < 1 || pixels.y < 1) return std::nullopt;
    return glm::ivec2(pixels);
}

}  // namespace

void RawImage::DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) {
    const Color tint = EffectiveColor(color, groupAlpha);
    if (!texture || tint.a <= 0 || uvRect.z <= 0 || uvRect.w <= 0) return;
    const glm::vec2 lo = rectMin(), hi = rectMax();
    const glm::vec2 tile = (hi - lo) / glm::vec2(uvRect.z, uvRect.w);
    if (context.pictures && CopyTiles(context, map, tile, tint)) return;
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

// Every tile a copy of one texture of the sprite, cut to the rectangle.
bool RawImage::CopyTiles(RenderContext& context, const Affine2& map, glm::vec2 tile, const Color& tint) {
    const std::optional<glm::ivec2> pixels = UprightTilePixels(map, tile, context.pixelScale);
    if (!pixels) return false;
    const SpriteRef sprite = texture;
    const PictureCache::Picture picture = context.pictures->Get(sprite, *pixels, [&sprite](DrawList& list, glm::vec2 extent) {
        sprite->Draw(list, Affine2(1), {0, 0}, extent, Color::White());
    });
    if (!picture.texture) return false;
    // An opaque picture with an opaque tint covers what is below, without blending.
    const bool opaque = picture.opaque && tint.a >= 1;
    const glm::vec2 lo = rectMin(), hi = rectMax();
    const float startU = std::floor(uvRect.x), startV = std::floor(uvRect.y);
    for (float v = startV; v < uvRect.y + uvRect.w; v += 1) {
        for (float u = startU; u < uvRect.x + uvRect.z; u += 1) {
            const glm::vec2 tileLo = lo + glm::vec2(u - uvRect.x, v - uvRect.y) * tile;
            const glm::vec2 shownLo = glm::max(tileLo, lo), shownHi = glm::min(tileLo + tile, hi);
            if (shownHi.x <= shownLo.x || shownHi.y <= shownLo.y) continue;
            // The part shown, in the texture's coordinates (rows top to bottom).
            const glm::vec2 from = (shownLo - tileLo) / tile, to = (shownHi - tileLo) / tile;
            context.list.AddCopy(Apply(map, shownLo), Apply(map, shownHi), picture.texture, tint, {from.x, 1 - to.y},
                                 {to.x, 1 - from.y}, opaque);
        }
    }
    return true;
}

}  // namespace engine
