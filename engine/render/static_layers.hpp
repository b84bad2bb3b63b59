#pragma once
// StaticLayers: the still parts of a frame (table art, floors; see Renderer::staticLayer) drawn once into
// textures and copied each frame. Each run of static renderers that follow one another in the drawing
// order is one layer: the run at the bottom is drawn over the background colour and copied opaque; one
// higher up is drawn over nothing and blended, and only its bounding box is copied. A layer is drawn
// again when its LayerKey (the camera, the screen size, and every renderer of the run with its own
// fields) changes.
#include <cstddef>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/draw_list.hpp"
#include "engine/render/layer_key.hpp"

namespace engine {

class Camera;
class RenderTarget;
class Renderer;
struct RenderContext;

class StaticLayers {
public:
    explicit StaticLayers(RenderTarget& target) : target_(target) {}
    ~StaticLayers();
    StaticLayers(const StaticLayers&) = delete;
    StaticLayers& operator=(const StaticLayers&) = delete;

    // Puts layer `index` (the renderers of `run`, drawn first in the frame when `bottom`) into the
    // frame's list as a copy; false when no texture can hold it (then draw the run as usual).
    bool Copy(std::size_t index, std::span<Renderer* const> run, bool bottom, const Camera& camera,
              RenderContext& frame);
    // Frees the layers from `count` on (runs that are gone).
    void Keep(std::size_t count);

private:
    struct Layer {
        TextureId texture = 0;
        glm::ivec2 size{0, 0};
        LayerKey key;
        glm::vec2 min{0, 0}, max{0, 0};  // what it covers, in logical pixels on whole output pixels
        glm::vec2 uvMin{0, 0}, uvMax{0, 0};
    };
    void Redraw(Layer& layer, std::span<Renderer* const> run, bool bottom, const Camera& camera,
                const RenderContext& frame);

    RenderTarget& target_;
    std::vector<Layer> layers_;
    DrawList scratch_;
};

}  // namespace engine
