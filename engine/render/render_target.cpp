#include "engine/render/render_target.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <vector>

#include "engine/core/log.hpp"
#include "engine/core/screen.hpp"

namespace engine {
namespace {

Uint8 Channel(float value) { return static_cast<Uint8>(std::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f); }

void UseBlending(SDL_Renderer* renderer) { SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND); }

}  // namespace

RenderTarget::RenderTarget(SDL_Renderer* renderer) : renderer_(renderer) { UseBlending(renderer_); }

RenderTarget::RenderTarget(SDL_Renderer* renderer, SDL_Surface* ownSurface)
    : renderer_(renderer), ownSurface_(ownSurface) {
    UseBlending(renderer_);
}

std::unique_ptr<RenderTarget> RenderTarget::CreateSoftware(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        Log::Error("Software renderer unavailable: ", SDL_GetError());
        if (surface) SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<RenderTarget>(new RenderTarget(renderer, surface));
}

RenderTarget::~RenderTarget() {
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (ownSurface_) {
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(ownSurface_);
    }
}

void RenderTarget::Draw(const DrawList& list, const Color& clearColor) {
    // The letterbox bars stay black; the logical screen gets the scene's background. A surface of the
    // screen's own shape has no bars, and one clear does (a software fill of the whole surface is dear).
    const Letterbox box = letterbox();
    const bool bars = box.offset.x >= 0.5f || box.offset.y >= 0.5f;
    if (bars) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_SetRenderDrawColor(renderer_, Channel(clearColor.r), Channel(clearColor.g), Channel(clearColor.b), 255);
    if (bars) {
        const SDL_FRect screen{box.offset.x, box.offset.y, kScreenWidth * box.scale, kScreenHeight * box.scale};
        SDL_RenderFillRectF(renderer_, &screen);
    } else {
        SDL_RenderClear(renderer_);
    }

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
            const glm::vec2 topLeft = box.ToSurface({batch.rectMin.x, batch.rectMax.y});
            const glm::vec2 bottomRight = box.ToSurface({batch.rectMax.x, batch.rectMin.y});
            const Color& c = batch.rectColor;
            SDL_SetRenderDrawColor(renderer_, Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a));
            const SDL_FRect rect{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
            SDL_RenderFillRectF(renderer_, &rect);
            continue;
        }
        if (batch.indexCount == 0) continue;
        SDL_Texture* texture = nullptr;
        if (batch.texture) {
            auto it = textures_.find(batch.texture);
            if (it == textures_.end()) continue;
            texture = it->second;
        }
        SDL_RenderGeometry(renderer_, texture, vertices.data(), static_cast<int>(vertices.size()),
                           indices.data() + batch.firstIndex, static_cast<int>(batch.indexCount));
    }
}

void RenderTarget::Present() { SDL_RenderPresent(renderer_); }

bool RenderTarget::SavePng(const std::filesystem::path& file) {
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

TextureId RenderTarget::CreateTexture(SDL_Surface* surface) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    if (!texture) {
        Log::Error("Texture not created: ", SDL_GetError());
        return 0;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    const TextureId id = nextTexture_++;
    textures_[id] = texture;
    return id;
}

void RenderTarget::DestroyTexture(TextureId id) {
    auto it = textures_.find(id);
    if (it == textures_.end()) return;
    SDL_DestroyTexture(it->second);
    textures_.erase(it);
}

glm::ivec2 RenderTarget::outputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {width, height};
}

Letterbox RenderTarget::letterbox() const { return Letterbox::Fit(glm::vec2(outputSize())); }

float RenderTarget::pixelScale() const { return letterbox().scale; }

}  // namespace engine
