#pragma once
// SdlRenderTarget: draws through an SDL renderer (a window's, accelerated where the machine allows),
// which the target does not own.
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/render/render_target.hpp"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class SdlRenderTarget final : public RenderTarget {
public:
    explicit SdlRenderTarget(SDL_Renderer* renderer);
    ~SdlRenderTarget() override;
    SdlRenderTarget(const SdlRenderTarget&) = delete;
    SdlRenderTarget& operator=(const SdlRenderTarget&) = delete;

    void Draw(const DrawList& list, const Color& clearColor) override;
    void Present() override;
    void DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor) override;
    TextureId CreatePaintTexture(glm::ivec2 pixels) override;
    bool DrawInto(TextureId texture, const DrawList& list, const Letterbox& box) override;
    bool SavePng(const std::filesystem::path& file) override;
    TextureId CreateTexture(SDL_Surface* surface) override;
    void DestroyTexture(TextureId id) override;
    glm::ivec2 outputSize() const override;

private:
    void DrawBatches(const DrawList& list, const Letterbox& box);
    void Copy(const DrawBatch& copy, const Letterbox& box);
    // Into the texture (SDL_Texture*) set as the render target, over nothing.
    bool DrawStraight(SDL_Texture* texture, const DrawList& list, const Letterbox& box);
    void FillRect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color);
    void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices);
    // Registers a texture just made (0, with the reason logged, when it was not).
    TextureId Keep(SDL_Texture* texture);

    SDL_Renderer* renderer_;
    bool software_ = false;  // SDL's software renderer (a window without a graphics driver), with its own way of filling
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
