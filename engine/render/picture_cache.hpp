#pragma once
// PictureCache: pictures drawn by code (sprites), painted once into textures at the pixel size they are
// shown at, for what repeats one picture many times a frame (a tiled background): a copy of a texture
// costs a software renderer a small part of the shapes' triangles. A picture not shown for a few seconds
// is freed.
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"

namespace engine {

class RenderTarget;

class PictureCache {
public:
    // Paints the picture into the list over the logical rectangle (0, 0) to `size`.
    using Paint = std::function<void(DrawList& list, glm::vec2 size)>;

    explicit PictureCache(RenderTarget& target) : target_(target) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    struct Picture {
        TextureId texture = 0;  // 0 when none can be made
        bool opaque = false;    // it covers every pixel: copies need no blending
    };
    // The texture of `picture` (kept alive while cached) at `pixels`.
    Picture Get(const std::shared_ptr<const void>& picture, glm::ivec2 pixels, const Paint& paint);
    // Call once a frame drawn: frees the pictures that have not been shown lately.
    void EndFrame();

private:
    struct Entry {
        std::shared_ptr<const void> picture;
        Picture texture;
        std::uint64_t lastUsed;
    };
    using Key = std::tuple<const void*, int, int>;

    RenderTarget& target_;
    std::map<Key, Entry> entries_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine
