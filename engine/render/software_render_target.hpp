#pragma once
// SoftwareRenderTarget: draws into pixels in memory (Raster), for headless runs, screenshots and tests.
// It needs no window, no graphics driver and no SDL renderer, and draws a frame in a few milliseconds.
#include <unordered_map>
#include <vector>

#include "engine/render/raster.hpp"
#include "engine/render/render_target.hpp"

namespace engine {

class SoftwareRenderTarget final : public RenderTarget {
public:
    SoftwareRenderTarget(int width, int height);

    void Draw(const DrawList& list, const Color& clearColor) override;
    void DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor) override;
    TextureId CreatePaintTexture(glm::ivec2 pixels) override;
    bool DrawInto(TextureId texture, const DrawList& list, const Letterbox& box) override;
    bool SavePng(const std::filesystem::path& file) override;
    TextureId CreateTexture(SDL_Surface* surface) override;
    void DestroyTexture(TextureId id) override;
    glm::ivec2 outputSize() const override { return {screen_.width(), screen_.height()}; }

private:
    void DrawBatches(Raster& into, const DrawList& list, const Letterbox& box);
    // Over nothing, with straight alpha; whether every pixel is covered.
    bool DrawStraight(Raster& into, const DrawList& list, const Letterbox& box);
    Raster* Find(TextureId id);
    TextureId Keep(Raster&& texture);

    Raster screen_;
    std::unordered_map<TextureId, Raster> textures_;
    TextureId nextTexture_ = 1;
    std::vector<RasterVertex> vertices_;  // the frame's vertices in pixels, kept between frames
};

}  // namespace engine
