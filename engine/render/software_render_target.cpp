/*
 * Renders draw lists on the CPU into rasters: the screen for whole frames, or a texture for layers
 * and paint textures. The drawing calls clear their raster in their own way and then share
 * DrawBatches, which converts vertices to pixels and works through the batches in list order.
 * Textures are owned here and found by id, with 0 standing for none. The converted vertices sit in
 * one shared buffer that each DrawBatches call overwrites.
 */
#include "engine/render/software_render_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/log.hpp"

namespace engine {
namespace {

std::uint32_t Pixel(const Color& c) {
    return PackPixel(Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a));
}

// The same 0 to 255 steps as in Pixel, held as floats for the raster's vertices.
glm::vec4 Channels(const Color& c) {
    return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

}  // namespace

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("Software target of ", width, " x ", height, " pixels not made");
        return nullptr;
    }
    return std::make_unique<SoftwareRenderTarget>(width, height);
}

SoftwareRenderTarget::SoftwareRenderTarget(int width, int height) : screen_(width, height) {}

void SoftwareRenderTarget::Draw(const DrawList& list, const Color& clearColor) {
    // The letterbox bars stay black, and nothing is drawn into them (a menu panel waiting at the
    // screen's side must not show); the logical screen gets the scene's background.
    const Letterbox box = letterbox();
    // The background is made opaque whatever alpha the clear colour carries.
    const std::uint32_t background = Pixel(clearColor.WithAlpha(1));
    if (const std::optional<glm::ivec4> picture = PictureWithBars(box)) {
        // Black goes over the whole surface before the clip is set; from then on the background
        // and the batches are held inside the picture, given as x, y, width and height.
        screen_.Clear(Pixel(Color::Black()));
        screen_.SetClip({picture->x, picture->y, picture->z, picture->w});
        screen_.FillRect(glm::vec2(picture->x, picture->y), glm::vec2(picture->x + picture->z, picture->y + picture->w),
                         background);
    } else {
        screen_.Clear(background);
    }
    DrawBatches(screen_, list, box);
    // The clip belongs to this frame only and must not carry over to the next.
    screen_.ClearClip();
}

void SoftwareRenderTarget::DrawLayer(TextureId layer, const DrawList& list, std::optional<Color> clearColor) {
    Raster* into = Find(layer);
    if (!into) return;
    // A layer holds the picture without its bars, so the screen's scale stays but the offset is
    // dropped.
    const Letterbox box{letterbox().scale, {0, 0}};
    if (!clearColor) {
        DrawStraight(*into, list, box);
        return;
    }
    into->Clear(Pixel(clearColor->WithAlpha(1)));
    DrawBatches(*into, list, box);
}

bool SoftwareRenderTarget::DrawInto(TextureId texture, const DrawList& list, const Letterbox& box) {
    Raster* into = Find(texture);
    // False has two meanings: the id is unknown, or some pixel was left not fully covered.
    return into && DrawStraight(*into, list, box);
}

bool SoftwareRenderTarget::DrawStraight(Raster& into, const DrawList& list, const Letterbox& box) {
    into.Clear(0);
    DrawBatches(into, list, box);
    // Blending over transparent black leaves colours already multiplied by their alpha. Dividing
    // it out again gives the straight alpha that a later copy of the texture works with;
    // half-covered white goes from about 128 back to 255.
    return UnpremultiplyPixels(into.pixels());
}

void SoftwareRenderTarget::DrawBatches(Raster& into, const DrawList& list, const Letterbox& box) {
    const std::vector<Vertex>& listed = list.vertices();
    // All vertices are converted once up front, since batches refer to them by index into the
    // whole list.
    vertices_.resize(listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        vertices_[i] = {box.ToSurface(listed[i].position), Channels(listed[i].color), listed[i].uv};
    const std::vector<std::uint32_t>& indices = list.indices();
    for (const DrawBatch& batch : list.batches()) {
        if (batch.isRect) {
            // Logical y runs upwards and surface y downwards, so the top left corner pairs the
            // smallest x with the largest y.
            into.FillRect(box.ToSurface({batch.rectMin.x, batch.rectMax.y}), box.ToSurface({batch.rectMax.x, batch.rectMin.y}),
                          Pixel(batch.rectColor));
            continue;
        }
        const Raster* texture = batch.texture ? Find(batch.texture) : nullptr;
        // A batch naming a texture that is gone is skipped, while id 0 goes on as a plain coloured
        // batch.
        if (batch.texture && !texture) continue;
        if (batch.isCopy) {
            const std::optional<CopyPlacement> placement = PlaceCopy(batch, box, {texture->width(), texture->height()});
            if (!placement) continue;
            into.Copy(*texture, {placement->sourceMin.x, placement->sourceMin.y, placement->sourceSize.x, placement->sourceSize.y},
                      placement->topLeft, placement->size, Pixel(batch.rectColor),
                      batch.opaque ? RasterBlend::Replace : RasterBlend::Over);
            continue;
        }
        // The range is cut to the indices that exist, and an incomplete last triangle is dropped:
        // with first index 6, count 6 and only 10 indices, the end is 10 and just the triangle at
        // 6 is drawn.
        const std::size_t end = std::min<std::size_t>(indices.size(), std::size_t{batch.firstIndex} + batch.indexCount);
        for (std::size_t k = batch.firstIndex; k + 2 < end; k += 3) {
            const std::uint32_t a = indices[k], b = indices[k + 1], c = indices[k + 2];
            if (std::max({a, b, c}) >= vertices_.size()) continue;
            into.FillTriangle(vertices_[a], vertices_[b], vertices_[c], texture);
        }
    }
}

TextureId SoftwareRenderTarget::CreatePaintTexture(glm::ivec2 pixels) {
    if (pixels.x <= 0 || pixels.y <= 0) return 0;
    return Keep(Raster(pixels.x, pixels.y));
}

bool SoftwareRenderTarget::SavePng(const std::filesystem::path& file) {
    // The surface only wraps the screen's pixels without copying them, so freeing it below leaves
    // them alone. The row length is given in bytes, 4 per pixel.
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormatFrom(screen_.pixels().data(), screen_.width(), screen_.height(), 32,
                                                           screen_.width() * 4, SDL_PIXELFORMAT_ABGR8888);
    // A folder that can't be made is not reported here; the save then fails and is logged below.
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    const bool saved = shot && IMG_SavePNG(shot, file.c_str()) == 0;
    if (shot) SDL_FreeSurface(shot);
    if (!saved) Log::Error("Screenshot ", file.string(), " not saved: ", SDL_GetError());
    return saved;
}

TextureId SoftwareRenderTarget::CreateTexture(SDL_Surface* surface) {
    // The conversion makes a new surface, freed below; the caller's own is left for the caller to
    // free.
    SDL_Surface* converted = surface ? SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ABGR8888, 0) : nullptr;
    if (!converted) {
        Log::Error("Texture not created: ", SDL_GetError());
        return 0;
    }
    Raster texture(converted->w, converted->h);
    for (int y = 0; y < converted->h; ++y) {
        // Rows are copied one by one because a surface may pad them: pitch is the row length in
        // bytes, whereas the raster's rows follow each other directly.
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(converted->pixels) + y * converted->pitch);
        std::copy(row, row + converted->w, texture.pixels().begin() + static_cast<std::ptrdiff_t>(y) * converted->w);
    }
    SDL_FreeSurface(converted);
    return Keep(std::move(texture));
}

void SoftwareRenderTarget::DestroyTexture(TextureId id) { textures_.erase(id); }

Raster* SoftwareRenderTarget::Find(TextureId id) {
    auto it = textures_.find(id);
    return it == textures_.end() ? nullptr : &it->second;
}

TextureId SoftwareRenderTarget::Keep(Raster&& texture) {
    // Ids count up from 1, so none equals 0, and a destroyed texture's id is not handed to the
    // next one.
    const TextureId id = nextTexture_++;
    textures_.emplace(id, std::move(texture));
    return id;
}

}  // namespace engine
