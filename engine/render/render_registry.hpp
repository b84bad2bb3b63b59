#pragma once
// RenderRegistry: the enabled world renderers and screen layers (UI canvases) of the engine. It exists
// with or without a render target, so scenes behave the same in tests that draw nothing.
#include <vector>

#include "engine/core/frame_system.hpp"

namespace engine {

class Engine;
class Renderer;
struct RenderContext;

// Something drawn over the world in screen space: a UI canvas.
class ScreenLayer {
public:
    virtual ~ScreenLayer() = default;
    virtual int layerOrder() const = 0;
    virtual void DrawLayer(RenderContext& context) = 0;
};

class RenderRegistry : public EngineService {
public:
    explicit RenderRegistry(Engine&) {}

    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);
    void Add(ScreenLayer& layer) { layers_.push_back(&layer); }
    void Remove(ScreenLayer& layer);

    const std::vector<Renderer*>& renderers() const { return renderers_; }
    const std::vector<ScreenLayer*>& layers() const { return layers_; }

private:
    std::vector<Renderer*> renderers_;
    std::vector<ScreenLayer*> layers_;
};

}  // namespace engine
