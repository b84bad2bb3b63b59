#pragma once
// RenderTarget: an SDL renderer that draws the logical 1080 x 1920 screen, letterboxed onto its output.
// The window uses SDL's accelerated renderer; headless runs draw into a software surface of their own,
// so every screen can be saved as a PNG the same way.
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <vector>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/letterbox.hpp"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class RenderTarget {
public:
    // Draws through an existing renderer (a window's); the target does not own it.
    explicit RenderTarget(SDL_Renderer* renderer);
    // A software target with its own surface of the given pixel size.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    void Draw(const DrawList& list, const Color& clearColor);
    void Present();

    // A texture the size of the logical screen in output pixels, to draw a layer into once and copy onto
    // the screen each frame (DrawList::AddCopy). 0 when it cannot be made.
    TextureId CreateScreenLayer();
    // Draws the list into such a layer as Draw would draw it on a screen without bars: over the clear
    // colour (a layer at the bottom, copied opaque), or else over nothing, kept with straight alpha so
    // that a blended copy comes out as drawing the list there would.
    void DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor);
    // A texture of the given pixel size to paint a picture into (DrawInto), 0 when it cannot be made.
    TextureId CreatePaintTexture(glm::ivec2 pixels);
    // Draws the list into the texture over nothing (straight alpha, as a layer) through `box`, which
    // maps the list's coordinates to the texture's pixels; answers whether it covered every pixel
    // (then a copy of it may be opaque).
    bool DrawInto(TextureId texture, const DrawList& list, const Letterbox& box);
    // Saves what was last drawn (call before Present on a window) as a PNG file.
    bool SavePng(const std::filesystem::path& file);

    // Takes the surface's pixels into a texture (the surface stays the caller's).
    TextureId CreateTexture(SDL_Surface* surface);
    void DestroyTexture(TextureId id);

    glm::ivec2 outputSize() const;
    Letterbox letterbox() const;
    // Output pixels per logical pixel (after letterboxing).
    float pixelScale() const;

private:
    RenderTarget(SDL_Renderer* renderer, SDL_Surface* ownSurface);
    void DrawBatches(const DrawList& list, const Letterbox& box);
    void Copy(const DrawBatch& copy, const Letterbox& box);
    // Into the texture (SDL_Texture*) set as the render target, over nothing.
    bool DrawStraight(SDL_Texture* texture, const DrawList& list, const Letterbox& box);
    void FillRect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color);
    void DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices, std::span<const int> indices);

    SDL_Renderer* renderer_;
    SDL_Surface* ownSurface_ = nullptr;  // the software target's pixels
    bool software_ = false;              // SDL's software renderer, with its own way of filling
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    TextureId nextTexture_ = 1;
};

}  // namespace engine
