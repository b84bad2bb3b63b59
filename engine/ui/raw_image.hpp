#pragma once
// RawImage: a texture tiled over the element's rectangle through a texture rectangle `uvRect`
// (x, y offset and width, height in texture units; the default shows the texture once). Moving the
// offset scrolls the texture; a size of (3, 2) repeats it three times across and twice up. The texture is
// a sprite drawn by code, cut to the rectangle. Shown upright, its tiles are copies of one texture of
// the sprite (see PictureCache), which a software renderer copies far quicker than it draws the shapes.
#include <glm/glm.hpp>

#include "engine/ui/sprite.hpp"
#include "engine/ui/ui_element.hpp"

namespace engine {

class RawImage : public Graphic {
public:
    SpriteRef texture;
    glm::vec4 uvRect{0, 0, 1, 1};  // x, y, width, height

    void DrawGraphic(RenderContext& context, const Affine2& map, float groupAlpha) override;

private:
    bool CopyTiles(RenderContext& context, const Affine2& map, glm::vec2 tile, const Color& tint);
};

}  // namespace engine
