#include "engine/render/raster.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Two 8-bit channels in the low bytes of the word's 16-bit halves, handled with one multiply each.
constexpr std::uint32_t kLanes = 0x00ff00ffu;

// Each lane (at most 255 * 255) divided by 255, rounded.
std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

unsigned Mul255(unsigned a, unsigned b) {
    const unsigned x = a * b + 128;
    return (x + (x >> 8)) >> 8;
}

// The colour of `src` with alpha `a` over `dst`: colour s*a + d*(1-a), alpha a + d.a*(1-a) (the source's
// own alpha byte is ignored).
std::uint32_t BlendOver(std::uint32_t dst, std::uint32_t src, unsigned a) {
    if (a == 255) return src | 0xff000000u;
    if (a == 0) return dst;
    const unsigned rest = 255 - a;
    const std::uint32_t s = src | 0xff000000u;
    const std::uint32_t rb = Div255Lanes((s & kLanes) * a + (dst & kLanes) * rest);
    const std::uint32_t ga = Div255Lanes(((s >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * rest);
    return rb | (ga << 8);
}

// One colour with alpha `a` over a run of pixels: the source's part of each lane is the same for all.
void BlendRun(std::uint32_t* pixels, int count, std::uint32_t src, unsigned a) {
    const unsigned rest = 255 - a;
    const std::uint32_t s = src | 0xff000000u;
    const std::uint32_t rb = (s & kLanes) * a, ga = ((s >> 8) & kLanes) * a;
    for (int i = 0; i < count; ++i) {
        const std::uint32_t d = pixels[i];
        pixels[i] = Div255Lanes(rb + (d & kLanes) * rest) | (Div255Lanes(ga + ((d >> 8) & kLanes) * rest) << 8);
    }
}

// BlendOver without the shortcuts, for runs whose alpha changes unpredictably from pixel to pixel (the
// arithmetic is exact at 0 and 255 as well).
std::uint32_t BlendAlways(std::uint32_t dst, std::uint32_t src, unsigned a) {
    const unsigned rest = 255 - a;
    const std::uint32_t s = src | 0xff000000u;
    return Div255Lanes((s & kLanes) * a + (dst & kLanes) * rest) |
           (Div255Lanes(((s >> 8) & kLanes) * a + ((dst >> 8) & kLanes) * rest) << 8);
}

std::uint32_t Modulate(std::uint32_t p, std::uint32_t tint) {
    return PackPixel(Mul255(p & 255, tint & 255), Mul255((p >> 8) & 255, (tint >> 8) & 255),
                     Mul255((p >> 16) & 255, (tint >> 16) & 255), Mul255(p >> 24, tint >> 24));
}

unsigned Channel(float value) { return value <= 0 ? 0u : value >= 255 ? 255u : static_cast<unsigned>(value + 0.5f); }

// The first pixel whose centre lies at or after `edge`, kept within [lo, hi].
int FirstCentre(float edge, int lo, int hi) {
    const float first = std::ceil(edge - 0.5f);
    return first <= static_cast<float>(lo) ? lo : first >= static_cast<float>(hi) ? hi : static_cast<int>(first);
}

constexpr float kTopChannel = 255.99f;  // a rounded channel just below 256
constexpr float kTexelMargin = 1.0f / 1024;  // keeps a coordinate inside the texture's last texel

// The start and step, in 16.16 fixed point, of a value interpolated over `count` pixels from `first` to
// `last`, each clamped to [0, top]. The pixels lie inside the triangle, so every value between is a blend
// of its corners' and in range as well: the clamp only catches rounding, and the step, cut towards zero,
// never carries past `last`.
template <glm::length_t N>
std::pair<glm::vec<N, int>, glm::vec<N, int>> FixedRamp(glm::vec<N, float> first, glm::vec<N, float> last, int count,
                                                       glm::vec<N, float> top) {
    first = glm::clamp(first, glm::vec<N, float>(0), top);
    last = glm::clamp(last, glm::vec<N, float>(0), top);
    const glm::vec<N, float> step = count > 1 ? (last - first) / static_cast<float>(count - 1) : glm::vec<N, float>(0);
    return {glm::vec<N, int>(first * 65536.0f), glm::vec<N, int>(step * 65536.0f)};
}

// The texel under a coordinate in texels, clamped to the texture.
int Texel(float at, int size) { return at <= 0 ? 0 : at >= static_cast<float>(size - 1) ? size - 1 : static_cast<int>(at); }

// Where an edge from `top` down, of the given slope (x per row), crosses the height y.
float EdgeX(glm::vec2 top, float slope, float y) { return top.x + (y - top.y) * slope; }

float Slope(glm::vec2 top, glm::vec2 bottom) { return bottom.y > top.y ? (bottom.x - top.x) / (bottom.y - top.y) : 0; }

}  // namespace

std::uint32_t PackPixel(unsigned r, unsigned g, unsigned b, unsigned a) { return r | (g << 8) | (b << 16) | (a << 24); }

Raster::Raster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0) {
    ClearClip();
}

void Raster::SetClip(PixelRect clip) {
    const int x0 = std::clamp(clip.x, 0, width_), y0 = std::clamp(clip.y, 0, height_);
    const int x1 = std::clamp(clip.x + clip.width, x0, width_), y1 = std::clamp(clip.y + clip.height, y0, height_);
    clip_ = {x0, y0, x1 - x0, y1 - y0};
}

void Raster::Clear(std::uint32_t pixel) { std::fill(pixels_.begin(), pixels_.end(), pixel); }

void Raster::FillRect(glm::vec2 topLeft, glm::vec2 bottomRight, std::uint32_t color) {
    const int right = clip_.x + clip_.width, bottom = clip_.y + clip_.height;
    const int x0 = FirstCentre(topLeft.x, clip_.x, right), x1 = FirstCentre(bottomRight.x, clip_.x, right);
    const int y0 = FirstCentre(topLeft.y, clip_.y, bottom), y1 = FirstCentre(bottomRight.y, clip_.y, bottom);
    const unsigned alpha = color >> 24;
    if (alpha == 0) return;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = Row(y);
        if (alpha == 255) {
            std::fill(row + x0, row + x1, color);
            continue;
        }
        BlendRun(row + x0, x1 - x0, color, alpha);
    }
}

void Raster::FillTriangle(const RasterVertex& a, const RasterVertex& b, const RasterVertex& c, const Raster* texture) {
    const RasterVertex* v[3] = {&a, &b, &c};
    for (const RasterVertex* corner : v)
        if (!std::isfinite(corner->position.x) || !std::isfinite(corner->position.y)) return;
    if (v[1]->position.y < v[0]->position.y) std::swap(v[0], v[1]);
    if (v[2]->position.y < v[1]->position.y) std::swap(v[1], v[2]);
    if (v[1]->position.y < v[0]->position.y) std::swap(v[0], v[1]);
    const glm::vec2 p0 = v[0]->position, p1 = v[1]->position, p2 = v[2]->position;
    const glm::vec2 e1 = p1 - p0, e2 = p2 - p0;
    const float area = e1.x * e2.y - e2.x * e1.y;
    if (area == 0 || (texture && texture->pixels_.empty())) return;

    const int right = clip_.x + clip_.width, bottom = clip_.y + clip_.height;
    const int rowFirst = FirstCentre(p0.y, clip_.y, bottom), rowEnd = FirstCentre(p2.y, clip_.y, bottom);
    if (rowFirst >= rowEnd) return;
    const int rowMiddle = FirstCentre(p1.y, rowFirst, rowEnd);  // the first row below the middle corner

    const glm::vec4 c0 = v[0]->color, c1 = v[1]->color, c2 = v[2]->color;
    const bool flatColor = c0 == c1 && c1 == c2;
    const std::uint32_t flat = PackPixel(Channel(c0.r), Channel(c0.g), Channel(c0.b), Channel(c0.a));
    if (!texture && flatColor && (flat >> 24) == 0) return;

    // Down the long edge p0-p2 on one side, p0-p1 then p1-p2 on the other, handing each row's span to
    // `span`. Each edge is stepped row by row from its own first row (or the clip's), so every triangle
    // sharing it finds the very same crossings.
    const auto fillRows = [&](auto&& span) {
        const float slopeLong = Slope(p0, p2);
        float xLong = EdgeX(p0, slopeLong, static_cast<float>(rowFirst) + 0.5f);
        const auto walk = [&](int from, int to, glm::vec2 top, float slope) {
            float xShort = EdgeX(top, slope, static_cast<float>(from) + 0.5f);
            for (int y = from; y < to; ++y, xLong += slopeLong, xShort += slope) {
                const int x0 = FirstCentre(std::min(xLong, xShort), clip_.x, right);
                const int x1 = FirstCentre(std::max(xLong, xShort), clip_.x, right);
                if (x0 < x1) span(Row(y), x0, x1, static_cast<float>(y) + 0.5f);
            }
        };
        walk(rowFirst, rowMiddle, p0, Slope(p0, p1));
        walk(rowMiddle, rowEnd, p1, Slope(p1, p2));
    };
    if (!texture && flatColor) {  // most triangles: a fill, or one blend for the whole span
        if ((flat >> 24) == 255)
            fillRows([flat](std::uint32_t* row, int x0, int x1, float) { std::fill(row + x0, row + x1, flat); });
        else
            fillRows([flat](std::uint32_t* row, int x0, int x1, float) { BlendRun(row + x0, x1 - x0, flat, flat >> 24); });
        return;
    }

    // Each attribute is a plane over the triangle: its value at p0 and its change per pixel across and down.
    const float inverse = 1.0f / area;
    const auto across = [&](auto f0, auto f1, auto f2) { return ((f1 - f0) * e2.y - (f2 - f0) * e1.y) * inverse; };
    const auto down = [&](auto f0, auto f1, auto f2) { return ((f2 - f0) * e1.x - (f1 - f0) * e2.x) * inverse; };
    const glm::vec4 colorAcross = across(c0, c1, c2), colorDown = down(c0, c1, c2);
    const glm::vec2 texels = texture ? glm::vec2(texture->width_, texture->height_) : glm::vec2(0, 0);
    const glm::vec2 t0 = v[0]->uv * texels, t1 = v[1]->uv * texels, t2 = v[2]->uv * texels;
    const glm::vec2 texelAcross = across(t0, t1, t2), texelDown = down(t0, t1, t2);
    const bool untinted = flatColor && flat == 0xffffffffu;

    fillRows([&](std::uint32_t* row, int x0, int x1, float centreY) {
        const int count = x1 - x0;
        const glm::vec2 offset(static_cast<float>(x0) + 0.5f - p0.x, centreY - p0.y);
        const glm::vec4 color = c0 + colorAcross * offset.x + colorDown * offset.y + 0.5f;  // rounded
        auto [channel, channelStep] = FixedRamp(color, color + colorAcross * static_cast<float>(count - 1), count, glm::vec4(kTopChannel));
        if (!texture) {
            for (int x = x0; x < x1; ++x, channel += channelStep) {
                const glm::uvec4 value(channel >> 16);
                row[x] = BlendOver(row[x], PackPixel(value.r, value.g, value.b, 0), value.a);
            }
            return;
        }
        const glm::vec2 texel = t0 + texelAcross * offset.x + texelDown * offset.y;
        auto [at, atStep] = FixedRamp(texel, texel + texelAcross * static_cast<float>(count - 1), count, texels - kTexelMargin);
        // Locals, so that the writes to the row (which might alias them) do not reload them every pixel.
        const std::uint32_t* source = texture->pixels_.data();
        const std::size_t stride = static_cast<std::size_t>(texture->width_);
        int texelX = at.x, texelY = at.y;
        const auto sampleAndStep = [&] {
            const std::uint32_t sample = source[static_cast<std::size_t>(texelY >> 16) * stride + static_cast<std::size_t>(texelX >> 16)];
            texelX += atStep.x, texelY += atStep.y;
            return sample;
        };
        // Text is white with an alpha: tinted, it is the tint's colour with the product of the alphas.
        const auto tinted = [](std::uint32_t sample, std::uint32_t tint) {
            return (sample & 0x00ffffffu) == 0x00ffffffu ? (tint & 0x00ffffffu) | (Mul255(sample >> 24, tint >> 24) << 24)
                                                          : Modulate(sample, tint);
        };
        if (flatColor) {
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t sample = sampleAndStep();
                const std::uint32_t pixel = untinted ? sample : tinted(sample, flat);
                row[x] = BlendAlways(row[x], pixel, pixel >> 24);
            }
            return;
        }
        for (int x = x0; x < x1; ++x, channel += channelStep) {
            const glm::uvec4 tint(channel >> 16);
            const std::uint32_t pixel = tinted(sampleAndStep(), PackPixel(tint.r, tint.g, tint.b, tint.a));
            row[x] = BlendAlways(row[x], pixel, pixel >> 24);
        }
    });
}

void Raster::Copy(const Raster& source, PixelRect from, glm::vec2 topLeft, glm::vec2 size, std::uint32_t tint,
                  RasterBlend blend) {
    const int fromX = std::clamp(from.x, 0, source.width_), fromY = std::clamp(from.y, 0, source.height_);
    const int fromWidth = std::clamp(from.x + from.width, fromX, source.width_) - fromX;
    const int fromHeight = std::clamp(from.y + from.height, fromY, source.height_) - fromY;
    if (fromWidth == 0 || fromHeight == 0 || !(size.x > 0) || !(size.y > 0) || (tint >> 24) == 0) return;
    const int right = clip_.x + clip_.width, bottom = clip_.y + clip_.height;
    const int x0 = FirstCentre(topLeft.x, clip_.x, right), x1 = FirstCentre(topLeft.x + size.x, clip_.x, right);
    const int y0 = FirstCentre(topLeft.y, clip_.y, bottom), y1 = FirstCentre(topLeft.y + size.y, clip_.y, bottom);
    if (x0 >= x1 || y0 >= y1) return;
    // The source texel under each pixel's centre.
    const auto sourceIndex = [](int pixel, float start, float step, int first, int count) {
        return first + Texel((static_cast<float>(pixel) + 0.5f - start) * step, count);
    };
    const float stepX = static_cast<float>(fromWidth) / size.x, stepY = static_cast<float>(fromHeight) / size.y;
    columns_.resize(static_cast<std::size_t>(x1 - x0));
    for (int x = x0; x < x1; ++x)
        columns_[static_cast<std::size_t>(x - x0)] = sourceIndex(x, topLeft.x, stepX, fromX, fromWidth);
    const bool contiguous = columns_.back() - columns_.front() == x1 - x0 - 1;
    const bool plain = tint == 0xffffffffu;
    for (int y = y0; y < y1; ++y) {
        const std::uint32_t* sourceRow = source.pixels_.data() + static_cast<std::size_t>(sourceIndex(y, topLeft.y, stepY, fromY, fromHeight)) *
                                                                     static_cast<std::size_t>(source.width_);
        std::uint32_t* row = Row(y);
        if (plain && contiguous && blend == RasterBlend::Replace) {
            std::copy(sourceRow + columns_.front(), sourceRow + columns_.front() + (x1 - x0), row + x0);
            continue;
        }
        for (int x = x0; x < x1; ++x) {
            std::uint32_t pixel = sourceRow[columns_[static_cast<std::size_t>(x - x0)]];
            if (!plain) pixel = Modulate(pixel, tint);
            row[x] = blend == RasterBlend::Replace ? pixel : BlendOver(row[x], pixel, pixel >> 24);
        }
    }
}

bool UnpremultiplyPixels(std::span<std::uint32_t> pixels) {
    bool covered = true;
    for (std::uint32_t& pixel : pixels) {
        const unsigned alpha = pixel >> 24;
        if (alpha == 255) continue;
        covered = false;
        if (alpha == 0) continue;
        const auto straight = [alpha](unsigned c) { return std::min(255u, (c * 255u + alpha / 2) / alpha); };
        pixel = PackPixel(straight(pixel & 255), straight((pixel >> 8) & 255), straight((pixel >> 16) & 255), alpha);
    }
    return covered;
}

}  // namespace engine
