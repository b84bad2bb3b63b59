#pragma once
// RenderSystem: draws the frame (world renderers, then the screen layers) into the installed render
// target in the Render phase, and saves screenshots. Without it (plain tests), nothing is drawn and the
// scenes behave the same.
//
// A window draws every frame. A headless run has nobody looking, so it may draw only the frames whose
// screenshot was requested: nothing in the game reads pixels, so a screenshot comes out the same either
// way, and the run goes at the speed of its logic.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/picture_cache.hpp"
#include "engine/render/static_layers.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {

class Camera;
class Engine;
class Renderer;
struct RenderContext;

enum class DrawPolicy {
    EveryFrame,       // a window, and tests that look at the last frame
    OnlyScreenshots,  // headless runs: a frame is drawn only when a screenshot of it is due
};

class RenderSystem : public EngineService, public FrameSystem {
public:
    RenderSystem(Engine& engine, std::unique_ptr<RenderTarget> target, DrawPolicy policy = DrawPolicy::EveryFrame);
    ~RenderSystem() override;

    void Render() override;
    // Builds and draws the frame now, whatever the policy (benchmarks time this).
    void DrawFrame();
    // Saved right after the next frame is drawn.
    void RequestScreenshot(const std::filesystem::path& file) { pendingShots_.push_back(file); }
    // Saves the frame drawn last; a software target keeps it, a window must use RequestScreenshot.
    bool SaveLastFrame(const std::filesystem::path& file) { return target_->SavePng(file); }

    RenderTarget& target() { return *target_; }
    TextRenderer& text() { return text_; }
    const DrawList& lastFrame() const { return list_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    void BuildFrame();
    // Draws the world's renderers in order, each run of static ones as a copy of its layer.
    void DrawWorld(const std::vector<Renderer*>& order, const Camera& camera, RenderContext& context);

    Engine& engine_;
    std::unique_ptr<RenderTarget> target_;
    DrawPolicy policy_;
    TextRenderer text_;
    DrawList list_;
    std::vector<std::filesystem::path> pendingShots_;
    StaticLayers staticLayers_;
    PictureCache pictures_;
    std::uint64_t framesDrawn_ = 0;
};

// Puts a render target under the engine (and gives the app services their screenshot taker).
RenderSystem& InstallRenderer(Engine& engine, std::unique_ptr<RenderTarget> target,
                              DrawPolicy policy = DrawPolicy::EveryFrame);

}  // namespace engine
