#pragma once
// Raster: pixels in memory and the three ways the headless target draws into them: triangles, rectangles
// and copies of other rasters. A pixel is one 32-bit word, red in the low byte and alpha in the high one
// (SDL_PIXELFORMAT_ABGR8888). Every primitive samples at pixel centres with one rule: a pixel is covered
// when its centre lies inside, on a left edge or on a top edge, so shapes that share an edge cover every
// pixel along it exactly once (no seams, no double blending).
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

namespace engine {

// A corner of a triangle in raster pixels (y down); colour channels 0..255.
struct RasterVertex {
    glm::vec2 position;
    glm::vec4 color;
    glm::vec2 uv;
};

struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};

// Over blends onto what is there (the usual alpha blend, alpha included); Replace writes the pixels.
enum class RasterBlend { Over, Replace };

std::uint32_t PackPixel(unsigned r, unsigned g, unsigned b, unsigned a);

class Raster {
public:
    Raster() = default;
    Raster(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    std::span<std::uint32_t> pixels() { return pixels_; }
    std::span<const std::uint32_t> pixels() const { return pixels_; }

    // Drawing stays inside the clip (the whole raster unless set).
    void SetClip(PixelRect clip);
    void ClearClip() { SetClip({0, 0, width_, height_}); }

    // Every pixel, whatever the clip.
    void Clear(std::uint32_t pixel);
    void FillRect(glm::vec2 topLeft, glm::vec2 bottomRight, std::uint32_t color);
    // Colours and texture coordinates interpolated across the triangle; a texture is sampled at the
    // nearest texel and tinted by the colour.
    void FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const Raster* texture);
    // The part `from` of the source onto the rectangle at topLeft of the given size (nearest texel when
    // scaled), every channel multiplied by the tint.
    void Copy(const Raster& source, PixelRect from, glm::vec2 topLeft, glm::vec2 size, std::uint32_t tint,
              RasterBlend blend);

private:
    std::uint32_t* Row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_); }

    int width_ = 0, height_ = 0;
    std::vector<std::uint32_t> pixels_;
    PixelRect clip_;
    std::vector<int> columns_;  // a copy's source column for each pixel, kept between copies
};

// Pixels drawn over nothing hold their colours multiplied by their alpha; this divides them back
// (straight alpha, so that a blended copy gives what drawing in place gives). Answers whether every
// pixel is opaque.
bool UnpremultiplyPixels(std::span<std::uint32_t> pixels);

}  // namespace engine
