#include "engine/render/render_system.hpp"

#include <algorithm>

#include "engine/core/engine.hpp"
#include "engine/platform/app_services.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_registry.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

RenderSystem::RenderSystem(Engine& engine, std::unique_ptr<RenderTarget> target, DrawPolicy policy)
    : engine_(engine), target_(std::move(target)), policy_(policy), text_(*target_, AssetsFolder() / "fonts") {
    engine_.AddFrameSystem(*this);
}

RenderSystem::~RenderSystem() { engine_.RemoveFrameSystem(*this); }

void RenderSystem::BuildFrame() {
    list_.Clear();
    RenderRegistry& registry = engine_.Service<RenderRegistry>();
    const Camera* camera = Camera::main();
    RenderContext context{list_, camera, &text_, target_->pixelScale()};

    if (camera) {
        struct Entry {
            Renderer* renderer;
            float depth;
        };
        std::vector<Entry> order;
        order.reserve(registry.renderers().size());
        for (Renderer* r : registry.renderers()) order.push_back({r, r->ViewDepth(*camera)});
        std::sort(order.begin(), order.end(), [](const Entry& a, const Entry& b) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder)
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            if (a.depth != b.depth) return a.depth > b.depth;
            return a.renderer->creationOrder() < b.renderer->creationOrder();
        });
        for (const Entry& e : order) e.renderer->Draw(context);
    }

    std::vector<ScreenLayer*> layers = registry.layers();
    std::stable_sort(layers.begin(), layers.end(),
                     [](ScreenLayer* a, ScreenLayer* b) { return a->layerOrder() < b->layerOrder(); });
    for (ScreenLayer* layer : layers) {
        list_.ClearClip();
        layer->DrawLayer(context);
    }
}

void RenderSystem::Render() {
    if (policy_ == DrawPolicy::OnlyScreenshots && pendingShots_.empty()) return;
    DrawFrame();
}

void RenderSystem::DrawFrame() {
    BuildFrame();
    const Camera* camera = Camera::main();
    target_->Draw(list_, camera ? camera->backgroundColor : Color::Hex(0x1b1f2a));
    for (const auto& shot : pendingShots_) target_->SavePng(shot);
    pendingShots_.clear();
    target_->Present();
    text_.EndFrame();
    ++framesDrawn_;
}

RenderSystem& InstallRenderer(Engine& engine, std::unique_ptr<RenderTarget> target, DrawPolicy policy) {
    RenderSystem& system = engine.Provide(std::make_unique<RenderSystem>(engine, std::move(target), policy));
    Application::Services().SetScreenshotTaker([&system](const std::filesystem::path& file) {
        system.RequestScreenshot(file);
        return true;
    });
    return system;
}

}  // namespace engine
