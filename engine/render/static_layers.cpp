/*
 * Keeps a texture for each run of static renderers and puts it into the frame's list as a copy.
 * Copy builds a key from everything the picture depends on and calls Redraw only when that key or
 * the texture no longer fits. Redraw records the run into a scratch list, draws that into the
 * texture and notes which part of the screen it covers. The render target must outlive this
 * object, since the textures are given back to it.
 */
#include "engine/render/static_layers.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/screen.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer.hpp"

namespace engine {
namespace {

// The logical rectangle the list draws into, grown to whole output pixels (scale: pixels per logical
// pixel), within the screen; empty (min == max) when it draws nothing.
void Bounds(const DrawList& list, float scale, glm::vec2& min, glm::vec2& max) {
    // Starting inside out means that an empty list ends with lo beyond hi and is reported as empty
    // below.
    glm::vec2 lo{kScreenWidth, kScreenHeight}, hi{0, 0};
    for (const Vertex& v : list.vertices()) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    for (const DrawBatch& batch : list.batches())
        if (batch.isRect || batch.isCopy) lo = glm::min(lo, batch.rectMin), hi = glm::max(hi, batch.rectMax);
    lo = glm::max(lo, glm::vec2(0, 0));
    hi = glm::min(hi, glm::vec2(kScreenWidth, kScreenHeight));
    if (hi.x <= lo.x || hi.y <= lo.y) {
        min = max = {0, 0};
        return;
    }
    // Whole output pixels keep the copy aligned with the texture: at scale 1.5, a left edge at 11
    // is pixel 16.5, goes down to 16 and becomes 10.67.
    min = glm::floor(lo * scale) / scale;
    max = glm::min(glm::ceil(hi * scale) / scale, glm::vec2(kScreenWidth, kScreenHeight));
}

}  // namespace

StaticLayers::~StaticLayers() { Keep(0); }

void StaticLayers::Keep(std::size_t count) {
    while (layers_.size() > count) {
        if (layers_.back().texture) target_.DestroyTexture(layers_.back().texture);
        layers_.pop_back();
    }
}

bool StaticLayers::Copy(std::size_t index, std::span<Renderer* const> run, bool bottom, const Camera& camera,
                        RenderContext& frame) {
    if (layers_.size() <= index) layers_.resize(index + 1);
    Layer& layer = layers_[index];
    const glm::ivec2 size = target_.outputSize();
    LayerKey key;
    key.Add(glm::vec2(size));
    key.Add(bottom);
    key.Add(camera.WorldToViewMatrix());
    key.Add(camera.orthographicSize);
    key.Add(camera.backgroundColor);
    for (const Renderer* renderer : run) renderer->AddToLayerKey(key);
    if (!layer.texture || !(key == layer.key)) {
        // The texture is replaced only when the output size changes; other changes redraw into the
        // same one. The size is noted even when creation fails, so a failed layer is tried again
        // only at another size.
        if (size != layer.size) {
            if (layer.texture) target_.DestroyTexture(layer.texture);
            layer.texture = target_.CreateScreenLayer();
            layer.size = size;
        }
        if (!layer.texture) return false;
        Redraw(layer, run, bottom, camera, frame);
        // Stored after the redraw, so that the key describes what the texture now holds.
        layer.key = std::move(key);
    }
    // A run that draws nothing visible adds no copy but still counts as handled.
    if (layer.max.x > layer.min.x)
        frame.list.AddCopy(layer.min, layer.max, layer.texture, Color::White(), layer.uvMin, layer.uvMax, bottom);
    return true;
}

void StaticLayers::Redraw(Layer& layer, std::span<Renderer* const> run, bool bottom, const Camera& camera,
                          const RenderContext& frame) {
    scratch_.Clear();
    RenderContext context{scratch_, &camera, frame.text, frame.pixelScale, frame.pictures};
    for (Renderer* renderer : run) renderer->Draw(context);
    // The bottom layer carries the background, so it covers the whole screen however little its
    // run draws.
    if (bottom) {
        target_.DrawLayer(layer.texture, scratch_, camera.backgroundColor);
        layer.min = {0, 0};
        layer.max = {kScreenWidth, kScreenHeight};
    } else {
        target_.DrawLayer(layer.texture, scratch_, std::nullopt);
        Bounds(scratch_, frame.pixelScale, layer.min, layer.max);
    }
    // Texture rows run top to bottom, the screen's y upwards.
    const glm::vec2 screen{kScreenWidth, kScreenHeight};
    // The v axis is flipped, so the top edge gives the smaller v: a layer over the upper quarter
    // of the screen has v from 0 to 0.25.
    layer.uvMin = {layer.min.x / screen.x, 1 - layer.max.y / screen.y};
    layer.uvMax = {layer.max.x / screen.x, 1 - layer.min.y / screen.y};
}

}  // namespace engine
