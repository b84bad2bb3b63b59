/*
 * Prepares an engine in a fixed order: the renderer, UI events, solo mode, the registered scenes
 * and the seen-tutorial settings are all in place before the first scene loads, and the requested
 * scene then follows it.
 */
#include "app/headless_game.hpp"

#include "app/scenes.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/ui/event_system.hpp"
#include "frame/game_registry.hpp"

namespace duo {
namespace {
constexpr int kWidth = 540;  // the headless program's screen
constexpr int kHeight = 960;
}  // namespace

HeadlessGame::HeadlessGame(const std::string& scene, engine::DrawPolicy policy) {
    engine::Engine& engine = rig_.engine();
    renderer_ = &engine::InstallRenderer(engine, engine::RenderTarget::CreateSoftware(kWidth, kHeight), policy);
    engine.Service<engine::UIEventSystem>();
    engine.Service<engine::LaunchOptions>().mode = engine::PlayMode::Solo;
    RegisterScenes(engine);
    for (const GameRecord& game : GameRegistry::Current().records()) rig_.settings().SetInt(std::string(game.titulo), 1);
    rig_.LoadScene(kFirstScene);
    // Asking for the first scene itself must not load it twice.
    if (scene != kFirstScene) rig_.LoadScene(scene);
}

}  // namespace duo
