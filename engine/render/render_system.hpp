#pragma once
// RenderSystem: draws the frame (world renderers, then the screen layers) into the installed render
// target in the Render phase, and saves screenshots. Without it (plain tests), nothing is drawn and the
// scenes behave the same.
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/core/frame_system.hpp"
#include "engine/render/draw_list.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/text_renderer.hpp"

namespace engine {

class Engine;

class RenderSystem : public EngineService, public FrameSystem {
public:
    RenderSystem(Engine& engine, std::unique_ptr<RenderTarget> target);
    ~RenderSystem() override;

    void Render() override;
    // Saved right after the next frame is drawn.
    void RequestScreenshot(const std::filesystem::path& file) { pendingShots_.push_back(file); }
    // For headless runs that want no more than their screenshots: only the frames a screenshot waits for
    // are drawn, which makes long scripted runs of 3D scenes several times faster.
    void SetDrawOnlyForScreenshots(bool only) { drawOnlyForScreenshots_ = only; }
    // Saves the frame drawn last; a software target keeps it, a window must use RequestScreenshot.
    bool SaveLastFrame(const std::filesystem::path& file) { return target_->SavePng(file); }

    RenderTarget& target() { return *target_; }
    TextRenderer& text() { return text_; }
    const DrawList& lastFrame() const { return list_; }
    std::uint64_t framesDrawn() const { return framesDrawn_; }

private:
    void BuildFrame();

    Engine& engine_;
    std::unique_ptr<RenderTarget> target_;
    TextRenderer text_;
    DrawList list_;
    std::vector<std::filesystem::path> pendingShots_;
    std::uint64_t framesDrawn_ = 0;
    bool drawOnlyForScreenshots_ = false;
};

// Puts a render target under the engine (and gives the app services their screenshot taker).
RenderSystem& InstallRenderer(Engine& engine, std::unique_ptr<RenderTarget> target);

}  // namespace engine
