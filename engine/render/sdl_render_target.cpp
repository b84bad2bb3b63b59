#include "engine/render/sdl_render_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/render/raster.hpp"

namespace engine {
namespace {

Uint8 Channel(float value) { return Color::ToByte(value); }

void UseBlending(SDL_Renderer* renderer) { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }

bool SameColor(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Two triangles (six indices) sharing two corners whose four corners make an upright rectangle in one
// colour: the pair SDL's software renderer would fill as a rectangle.
bool UprightRectangle(const std::vector<SDL_Vertex>& vertices, std::span<const int> six, glm::vec2& topLeft,
                      glm::vec2& bottomRight) {
    std::array<int, 4> corners{};
    int count = 0;
    for (int index : six) {
        bool seen = false;
        for (int k = 0; k < count; ++k) seen = seen || corners[static_cast<std::size_t>(k)] == index;
        if (seen) continue;
        if (count == 4) return false;
        corners[static_cast<std::size_t>(count++)] = index;
    }
    if (count != 4) return false;
    const SDL_Vertex& first = vertices[static_cast<std::size_t>(corners[0])];
    float xs[2] = {first.position.x, first.position.x}, ys[2] = {first.position.y, first.position.y};
    for (int index : corners) {
        const SDL_Vertex& v = vertices[static_cast<std::size_t>(index)];
        if (!SameColor(v.color, first.color)) return false;
        xs[0] = std::min(xs[0], v.position.x), xs[1] = std::max(xs[1], v.position.x);
        ys[0] = std::min(ys[0], v.position.y), ys[1] = std::max(ys[1], v.position.y);
    }
    unsigned cornersTaken = 0;  // one bit per corner of the rectangle
    for (int index : corners) {
        const SDL_Vertex& v = vertices[static_cast<std::size_t>(index)];
        const bool left = v.position.x == xs[0], top = v.position.y == ys[0];
        if ((!left && v.position.x != xs[1]) || (!top && v.position.y != ys[1])) return false;
        cornersTaken |= 1u << ((left ? 0 : 1) + (top ? 0 : 2));
    }
    if (cornersTaken != 0xf) return false;
    topLeft = {xs[0], ys[0]};
    bottomRight = {xs[1], ys[1]};
    return true;
}

}  // namespace

SdlRenderTarget::SdlRenderTarget(SDL_Renderer* renderer) : renderer_(renderer) {
    UseBlending(renderer_);
    SDL_RendererInfo info{};
    software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

SdlRenderTarget::~SdlRenderTarget() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
}

void SdlRenderTarget::Draw(const DrawList& list, const Color& clearColor) {
    // The letterbox bars stay black; the logical screen gets the scene's background.
    const Letterbox box = letterbox();
    const std::optional<glm::ivec4> picture = PictureWithBars(box);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    if (picture) SDL_RenderClear(renderer_);
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), 255);
    if (!picture) {
        SDL_RenderClear(renderer_);
        DrawBatches(list, box);
        return;
    }
    // Only inside the picture: what lies off the logical screen (a menu panel waiting at its side) must
    // not show in the bars.
    const SDL_Rect clip{picture->x, picture->y, picture->z, picture->w};
    SDL_RenderFillRect(renderer_, &clip);
    SDL_RenderSetClipRect(renderer_, &clip);
    DrawBatches(list, box);
    SDL_RenderSetClipRect(renderer_, nullptr);
}

void SdlRenderTarget::DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor) {
    auto it = textures_.find(layer);
    if (it == textures_.end()) return;
    const Letterbox box{letterbox().scale, {0, 0}};
    if (!clearColor) {
        DrawStraight(it->second, list, box);
        return;
    }
    if (SDL_SetRenderTarget(renderer_, it->second) != 0) return;
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor->r), Channel(clearColor->g), Channel(clearColor->b), 255);
    SDL_RenderClear(renderer_);
    DrawBatches(list, box);
    SDL_SetRenderTarget(renderer_, nullptr);
}

bool SdlRenderTarget::DrawInto(TextureId texture, const DrawList& list, const Letterbox& box) {
    auto it = textures_.find(texture);
    return it != textures_.end() && DrawStraight(it->second, list, box);
}

// Blending onto nothing leaves every colour multiplied by its coverage (premultiplied), which a blended
// copy would multiply again, darkening every edge: the colours are divided back by their alpha. The
// copy then gives what drawing the shapes in place gives, overlaps included, up to a level of rounding.
bool SdlRenderTarget::DrawStraight(SDL_Texture* texture, const DrawList& list, const Letterbox& box) {
    if (SDL_SetRenderTarget(renderer_, texture) != 0) return false;
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderClear(renderer_);
    UseBlending(renderer_);
    DrawBatches(list, box);
    Uint32 format = 0;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, &format, nullptr, &width, &height);
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    const int pitch = width * 4;
    bool covered = false;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ABGR8888, pixels.data(), pitch) == 0) {
        covered = UnpremultiplyPixels(pixels);
        std::vector<Uint32> converted(pixels.size());
        if (SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ABGR8888, pixels.data(), pitch, format, converted.data(),
                              pitch) == 0)
            SDL_UpdateTexture(texture, nullptr, converted.data(), pitch);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    return covered;
}

TextureId SdlRenderTarget::CreatePaintTexture(glm::ivec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return 0;
    return Keep(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y));
}

void SdlRenderTarget::DrawBatches(const DrawList& list, const Letterbox& box) {
    std::vector<SDL_Vertex> vertices(list.vertices().size());
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vertex& v = list.vertices()[i];
        const glm::vec2 p = box.ToSurface(v.position);
        vertices[i] = {{p.x, p.y},
                       {Channel(v.color.r), Channel(v.color.g), Channel(v.color.b), Channel(v.color.a)},
                       {v.uv.x, v.uv.y}};
    }
    const std::vector<int> indices(list.indices().begin(), list.indices().end());
    for (const DrawBatch& batch : list.batches()) {
        if (batch.isRect) {
            FillRect(box.ToSurface({batch.rectMin.x, batch.rectMax.y}), box.ToSurface({batch.rectMax.x, batch.rectMin.y}),
                     batch.rectColor);
            continue;
        }
        if (batch.isCopy) {
            Copy(batch, box);
            continue;
        }
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            auto it = textures_.find(batch.texture);
            if (it == textures_.end()) continue;
            texture = it->second;
        }
        DrawTriangles(texture, vertices, std::span<const int>(indices).subspan(batch.firstIndex, batch.indexCount));
    }
}

void SdlRenderTarget::Copy(const DrawBatch& copy, const Letterbox& box) {
    auto it = textures_.find(copy.texture);
    if (it == textures_.end()) return;
    SDL_Texture* texture = it->second;
    int width = 0, height = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
    const std::optional<CopyPlacement> placement = PlaceCopy(copy, box, {width, height});
    if (!placement) return;
    const SDL_Rect source{placement->sourceMin.x, placement->sourceMin.y, placement->sourceSize.x, placement->sourceSize.y};
    const SDL_FRect target{placement->topLeft.x, placement->topLeft.y, placement->size.x, placement->size.y};
    SDL_SetTextureColorMod(texture, Channel(copy.rectColor.r), Channel(copy.rectColor.g), Channel(copy.rectColor.b));
    SDL_SetTextureAlphaMod(texture, Channel(copy.rectColor.a));
    SDL_SetTextureBlendMode(texture, copy.opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_RenderCopyF(renderer_, texture, &source, &target);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
}

void SdlRenderTarget::FillRect(glm::vec2 topLeft, glm::vec2 bottomRight, const Color& color) {
    if (!software_) {
        // A graphics card fills the rectangle as two triangles, with the same coverage as its neighbours.
        SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), Channel(color.a));
        const SDL_FRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
        SDL_RenderFillRectF(renderer_, &rect);
        return;
    }
    // The pixels the software rasterizer gives the triangles next to it: it drops the fraction of every
    // corner first, and fills the pixels between. A fill of the fractional rectangle would have its size
    // cut down on its own and leave a seam.
    const auto first = [](float edge) { return static_cast<int>(std::floor(edge)); };
    const int x0 = first(topLeft.x), x1 = first(bottomRight.x);
    const int y0 = first(topLeft.y), y1 = first(bottomRight.y);
    if (x1 <= x0 || y1 <= y0) return;
    const Uint8 alpha = Channel(color.a);
    SDL_SetRenderDrawColor(renderer_, Channel(color.r), Channel(color.g), Channel(color.b), alpha);
    const SDL_Rect rect{x0, y0, x1 - x0, y1 - y0};
    // An opaque fill needs no blending, and a software renderer copies it many times faster.
    if (alpha == 255) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_RenderFillRect(renderer_, &rect);
    if (alpha == 255) UseBlending(renderer_);
}

// SDL's software renderer takes two triangles in a row that make an upright rectangle of one colour for a
// rectangle fill, and cuts its size down to whole pixels, which leaves one-pixel seams beside the
// triangles around it. Such pairs are filled here instead, the whole pixels rounded as the triangles'.
// Runs of opaque triangles (the inside of every opaque shape) are drawn without blending, which gives
// the same pixels far quicker; the anti-aliased edges around them are blended.
void SdlRenderTarget::DrawTriangles(SDL_Texture* texture, const std::vector<SDL_Vertex>& vertices,
                                 std::span<const int> indices) {
    const auto submit = [&](std::size_t from, std::size_t to, bool opaque) {
        if (to <= from) return;
        if (opaque) SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + from, static_cast<int>(to - from));
        if (opaque) UseBlending(renderer_);
    };
    if (texture || !software_) {
        submit(0, indices.size(), false);
        return;
    }
    const auto opaqueAt = [&](std::size_t t) {
        for (std::size_t k = t; k < t + 3; ++k)
            if (vertices[static_cast<std::size_t>(indices[k])].color.a != 255) return false;
        return true;
    };
    std::size_t pending = 0;
    bool pendingOpaque = false;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        glm::vec2 topLeft, bottomRight;
        if (t + 5 < indices.size() && UprightRectangle(vertices, indices.subspan(t, 6), topLeft, bottomRight)) {
            submit(pending, t, pendingOpaque);
            const SDL_Color& c = vertices[static_cast<std::size_t>(indices[t])].color;
            FillRect(topLeft, bottomRight, {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f});
            pending = t + 6;
            t += 3;
            continue;
        }
        const bool opaque = opaqueAt(t);
        if (t == pending) {
            pendingOpaque = opaque;
        } else if (opaque != pendingOpaque) {
            submit(pending, t, pendingOpaque);
            pending = t;
            pendingOpaque = opaque;
        }
    }
    submit(pending, indices.size(), pendingOpaque);
}

void SdlRenderTarget::Present() { SDL_RenderPresent(renderer_); }

bool SdlRenderTarget::SavePng(const std::filesystem::path& file) {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0;
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool saved = read && IMG_SavePNG(shot, file.c_str()) == 0;
    SDL_FreeSurface(shot);
    if (!saved) Log::Error("Screenshot ", file.string(), " not saved: ", SDL_GetError());
    return saved;
}

TextureId SdlRenderTarget::CreateTexture(SDL_Surface* surface) { return Keep(SDL_CreateTextureFromSurface(renderer_, surface)); }

TextureId SdlRenderTarget::Keep(SDL_Texture* texture) {
    if (!texture) {
        Log::Error("Texture not created: ", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = nextTexture_++;
    textures_[id] = texture;
    return id;
}

void SdlRenderTarget::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

glm::ivec2 SdlRenderTarget::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

}  // namespace engine
