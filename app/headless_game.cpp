#include "app/headless_game.hpp"

#include "app/scenes.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/ui/event_system.hpp"
#include "frame/ctrl_tutorial.hpp"
#include "frame/juego.hpp"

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
    for (int id = 1; id <= kNumJuegos; ++id) rig_.settings().SetInt(Ctrl_Tutorial::TituloJuego(static_cast<Juego>(id)), 1);
    RegisterScenes(engine);
    rig_.LoadScene(kFirstScene);
    if (scene != kFirstScene) rig_.LoadScene(scene);
}

}  // namespace duo
