/*
 * Turns the registered renderers and screen layers into one draw list per frame and hands it to
 * the render target. Render applies the draw policy and calls DrawFrame, which builds the list,
 * draws it, saves the requested screenshots and presents. The list is refilled for each drawn
 * frame and kept afterwards, so the last one can still be inspected.
 */
#include "engine/render/render_system.hpp"

#include <algorithm>
#include <span>

#include "engine/core/engine.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

// The text renderer, static layers and picture cache are built from *target_, so the target must
// not be null and has to stay declared before them in the class.
RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderTarget> target, DrawPolicy policy)
    : engine_(engine),
      target_(std::move(target)),
      policy_(policy),
      text_(*target_, AssetsFolder() / "fonts"),
      staticLayers_(*target_),
      pictures_(*target_) {
    engine_.AddFrameSystem(*this);
}

RenderSystem::~RenderSystem() { engine_.RemoveFrameSystem(*this); }

// Without a main camera the world is skipped, but the screen layers are still drawn, with a null
// camera in their context.
void RenderSystem::BuildFrame() {
    list_.Clear();
    RenderRegistry& registry = engine_.Service<RenderRegistry>();
    const Camera* camera = Camera::main();
    RenderContext context{list_, camera, &text_, target_->pixelScale(), &pictures_};

    if (camera) {
        struct Entry {
            Renderer* renderer;
            float depth;
        };
        std::vector<Entry> order;
        order.reserve(registry.renderers().size());
        for (Renderer* r : registry.renderers()) order.push_back({r, r->ViewDepth(*camera)});
        // Lower sortingOrder first, then the farther depth, so nearer things land on top. Creation
        // order settles ties, because std::sort is not stable and the registry reorders its
        // renderers on removal.
        std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.renderer->creationOrder() < b.renderer->creationOrder();
        });
        std::vector<Renderer*> renderers;
        renderers.reserve(order.size());
        for (const Entry& e : order) renderers.push_back(e.renderer);
        DrawWorld(renderers, *camera, context);
    }

    // Sorted in a copy, so the registry keeps its own order; layers of equal layerOrder stay in
    // that order.
    std::vector<ScreenLayer*> layers = registry.layers();
    std::stable_sort(layers.begin(), layers.end(),
                     [](ScreenLayer* a, ScreenLayer* b) { return a->layerOrder() < b->layerOrder(); });
    for (ScreenLayer* layer : layers) {
        list_.ClearClip();
        layer->DrawLayer(context);
    }
}

// For static, static, moving, static, the first two form run 0, the third is drawn directly and
// the last forms run 1. A run that Copy declines is drawn renderer by renderer but still uses up
// its number.
void RenderSystem::DrawWorld(const std::vector<Renderer*>& order, const Camera& camera, RenderContext& context) {
    std::size_t layer = 0;
    for (std::size_t i = 0; i < order.size();) {
        if (!order[i]->staticLayer) {
            order[i++]->Draw(context);
            continue;
        }
        std::size_t end = i;
        while (end < order.size() && order[end]->staticLayer) ++end;
        const std::span<Renderer* const> run(order.data() + i, end - i);
        if (!staticLayers_.Copy(layer++, run, i == 0, camera, context))
            for (Renderer* renderer : run) renderer->Draw(context);
        i = end;
    }
    staticLayers_.Keep(layer);
}

void RenderSystem::Render() {
    if (policy_ == DrawPolicy::OnlyScreenshots && pendingShots_.empty()) return;
    DrawFrame();
}

void RenderSystem::DrawFrame() {
    BuildFrame();
    const Camera* camera = Camera::main();
    target_->Draw(list_, camera ? camera->backgroundColor : Color::Hex(0x1b1f2a));
    // Saved between Draw and Present, while the target still holds this frame. Clearing the list
    // lets OnlyScreenshots go back to skipping frames.
    for (const auto& shot : pendingShots_) target_->SavePng(shot);
    pendingShots_.clear();
    target_->Present();
    text_.EndFrame();
    pictures_.EndFrame();
    ++framesDrawn_;
}

RenderSystem& InstallRenderer(Engine& engine, std::unique_ptr<RenderTarget> target, DrawPolicy policy) {
    RenderSystem& system = engine.Provide(std::make_unique<RenderSystem>(engine, std::move(target), policy));
    // True means only that the request was queued; the file is written when the next frame is
    // drawn. The callback holds a reference, so the system must be alive whenever it is called.
    Application::Services().SetScreenshotTaker([&system](const std::filesystem::path& file) {
        system.RequestScreenshot(file);
        return true;
    });
    return system;
}

}  // namespace engine
