/*
 * Paints a picture on its first request at a given pixel size, then returns the same texture until
 * EndFrame finds it unused for too long.
 */
#include "engine/render/picture_cache.hpp"

#include "engine/core/screen.hpp"
#include "engine/render/letterbox.hpp"
#include "engine/render/render_target.hpp"

namespace engine {
namespace {
constexpr std::uint64_t kKeptFrames = 150;  // five seconds at 30 frames a second
}  // namespace

// The render target must outlive the cache, which hands its textures back here.
PictureCache::~PictureCache() {
    for (auto& [key, entry] : entries_) target_.DestroyTexture(entry.texture.texture);
}

PictureCache::Picture PictureCache::Get(const std::shared_ptr<const void>& picture, glm::ivec2 pixels, const Paint& paint) {
    // The address can serve as key because the entry holds the picture, so no other can take that
    // address meanwhile.
    const Key key{picture.get(), pixels.x, pixels.y};
    if (auto it = entries_.find(key); it != entries_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    Picture made{target_.CreatePaintTexture(pixels), false};
    // A failure is not stored, so the next call tries again.
    if (!made.texture) return made;
    // The list's rectangle (0, 0) to size, y up, onto the texture's pixels, y down, at the output's scale.
    const float scale = target_.pixelScale();
    const glm::vec2 size = glm::vec2(pixels) / scale;
    DrawList list;
    paint(list, size);
    // With height 100 and scale 2 the offset is -3640, which puts y = 100 on row 0 and y = 0 on
    // row 200.
    made.opaque = target_.DrawInto(made.texture, list, Letterbox{scale, {0, -(kScreenHeight - size.y) * scale}});
    entries_[key] = {picture, made, frame_};
    return made;
}

void PictureCache::EndFrame() {
    ++frame_;
    for (auto it = entries_.begin(); it != entries_.end();) {
        // A picture last used in frame 10 goes when the count reaches 161.
        if (frame_ - it->second.lastUsed > kKeptFrames) {
            target_.DestroyTexture(it->second.texture.texture);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
