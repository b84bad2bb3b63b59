/*
 * Works out, from the letterbox, the pixel sizes and positions that render targets share: how big
 * a screen layer is, where a copied texture lands and which rectangle the picture fills between
 * the bars.
 */
#include "engine/render/render_target.hpp"

#include <cmath>

#include "engine/core/screen.hpp"

namespace engine {

TextureId RenderTarget::CreateScreenLayer() {
    const float scale = letterbox().scale;
    return CreatePaintTexture({static_cast<int>(std::lround(kScreenWidth * scale)),
                               static_cast<int>(std::lround(kScreenHeight * scale))});
}

std::optional<RenderTarget::CopyPlacement> RenderTarget::PlaceCopy(const DrawBatch& copy, const Letterbox& box,
                                                                    glm::ivec2 textureSize) {
    // The corners pair min x with max y because y runs the other way on the surface.
    const glm::vec2 topLeft = box.ToSurface({copy.rectMin.x, copy.rectMax.y});
    const glm::vec2 bottomRight = box.ToSurface({copy.rectMax.x, copy.rectMin.y});
    const glm::vec2 texels(textureSize);
    const glm::vec2 uvSize = copy.uvMax - copy.uvMin;
    CopyPlacement placement{{static_cast<int>(std::lround(copy.uvMin.x * texels.x)),
                             static_cast<int>(std::lround(copy.uvMin.y * texels.y))},
                            {static_cast<int>(std::lround(uvSize.x * texels.x)),
                             static_cast<int>(std::lround(uvSize.y * texels.y))},
                            topLeft,
                            bottomRight - topLeft};
    // A part that rounds to no texels, or whose uvMax lies below uvMin, has nothing to copy.
    if (placement.sourceSize.x <= 0 || placement.sourceSize.y <= 0) return std::nullopt;
    // Within a pixel of the source's own size: copied pixel for pixel, on whole pixels (it would
    // otherwise be rescaled).
    const glm::vec2 sourceSize(placement.sourceSize);
    // Both axes must be close: a 100 x 50 source placed at 10.3 with size 100.6 x 50.2 is drawn at
    // 10 as 100 x 50, while a width of 101 keeps the scaling.
    if (std::abs(placement.size.x - sourceSize.x) < 1 && std::abs(placement.size.y - sourceSize.y) < 1) {
        placement.topLeft = glm::round(topLeft);
        placement.size = sourceSize;
    }
    return placement;
}

// Offsets under half a pixel would round to zero, so they count as no bars. Otherwise the result
// is x, y, width and height, rounded as in CreateScreenLayer so that the sizes agree.
std::optional<glm::ivec4> RenderTarget::PictureWithBars(const Letterbox& box) {
    if (box.offset.x < 0.5f && box.offset.y < 0.5f) return std::nullopt;
    return glm::ivec4(std::lround(box.offset.x), std::lround(box.offset.y), std::lround(kScreenWidth * box.scale),
                      std::lround(kScreenHeight * box.scale));
}

}  // namespace engine
