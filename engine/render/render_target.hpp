#pragma once
// RenderTarget: where a frame's DrawList becomes pixels, the logical 1080 x 1920 screen letterboxed onto
// the target's output. The window draws through SDL's renderer (SdlRenderTarget); headless runs draw
// into pixels in memory (SoftwareRenderTarget), so every screen can be saved as a PNG the same way.
#include <filesystem>
#include <memory>
#include <optional>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/letterbox.hpp"

struct SDL_Surface;

namespace engine {

class RenderTarget {
public:
    // A target in memory of the given pixel size.
    static std::unique_ptr<RenderTarget> CreateSoftware(int width, int height);
    virtual ~RenderTarget() = default;

    virtual void Draw(const DrawList& list, const Color& clearColor) = 0;
    virtual void Present() {}

    // A texture the size of the logical screen in output pixels, to draw a layer into once and copy onto
    // the screen each frame (DrawList::AddCopy). 0 when it cannot be made.
    TextureId CreateScreenLayer();
    // Draws the list into such a layer as Draw would draw it on a screen without bars: over the clear
    // colour (a layer at the bottom, copied opaque), or else over nothing, kept with straight alpha so
    // that a blended copy comes out as drawing the list there would.
    virtual void DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor) = 0;
    // A texture of the given pixel size to paint a picture into (DrawInto), 0 when it cannot be made.
    virtual TextureId CreatePaintTexture(glm::ivec2 pixels) = 0;
    // Draws the list into the texture over nothing (straight alpha, as a layer) through `box`, which
    // maps the list's coordinates to the texture's pixels; answers whether it covered every pixel
    // (then a copy of it may be opaque).
    virtual bool DrawInto(TextureId texture, const DrawList& list, const Letterbox& box) = 0;
    // Saves what was last drawn (call before Present on a window) as a PNG file.
    virtual bool SavePng(const std::filesystem::path& file) = 0;

    // Takes the surface's pixels into a texture (the surface stays the caller's).
    virtual TextureId CreateTexture(SDL_Surface* surface) = 0;
    virtual void DestroyTexture(TextureId id) = 0;

    virtual glm::ivec2 outputSize() const = 0;
    Letterbox letterbox() const { return Letterbox::Fit(glm::vec2(outputSize())); }
    // Output pixels per logical pixel (after letterboxing).
    float pixelScale() const { return letterbox().scale; }

protected:
    // Where a copy batch lands, in output pixels, and the part of a texture of the given size it takes.
    struct CopyPlacement {
        glm::ivec2 sourceMin, sourceSize;
        glm::vec2 topLeft, size;
    };
    static std::optional<CopyPlacement> PlaceCopy(const DrawBatch& copy, const Letterbox& box, glm::ivec2 textureSize);
    // The screen's rectangle in output pixels when the letterbox leaves bars, which nothing may draw into.
    static std::optional<glm::ivec4> PictureWithBars(const Letterbox& box);
};

}  // namespace engine
