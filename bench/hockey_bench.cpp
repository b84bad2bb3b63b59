// One headless frame of a running air-hockey match against the computer: input, the physics steps with
// their contact messages, every component's frame, the coroutines and animators; no drawing. Budget:
// 0.3 ms, under 1 % of a 30 fps frame. The bottom player is scripted to chase the puck, so the frames
// measured are of real play (hits, rebounds, goals); frames outside play (countdowns, goal pauses, the
// end and the restart of a match) run untimed.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/render/camera.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/event_system.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_scene.hpp"
#include "frame/game_registry.hpp"

namespace {

using namespace duo;

class HockeyMatch {
public:
    HockeyMatch() {
        rig_.engine().Service<engine::LaunchOptions>().analyticsUnavailable = true;
        rig_.engine().Service<engine::UIEventSystem>();
        rig_.settings().SetInt(std::string(duo::HockeyRecord().titulo), 1);
        rig_.RegisterScene(kSplashScene, BuildSplashScene);
        rig_.RegisterScene(kMenuScene, BuildMenuScene);
        rig_.engine().Service<duo::GameRegistry>().Register(duo::HockeyRecord());
        rig_.LoadScene(kSplashScene);
        Load();
    }

    bool Running() {
        Ctrl_GameHockey* game = rig_.engine().FindComponent<Ctrl_GameHockey>();
        return game && game->iniciado();
    }
    // Runs untimed frames until play is on again, starting a new match once one has ended.
    void UntilRunning() {
        while (!Running()) {
            Ctrl_GameHockey* game = rig_.engine().FindComponent<Ctrl_GameHockey>();
            if (game && game->terminado()) {
                goals += game->PuntosArriba() + game->PuntosAbajo();
                Load();
            }
            rig_.RunFrames(1);
        }
    }
    // The bottom player's finger on the puck.
    void Chase() {
        const Ctrl_GameHockey* game = rig_.engine().FindComponent<Ctrl_GameHockey>();
        const glm::vec3 puck = game->puck->transform().position();
        const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(puck));
        if (rig_.input().touches().empty())
            rig_.TouchDown(1, {screen.x, std::min(screen.y, 880.0f)});
        else
            rig_.TouchMove(1, {screen.x, std::min(screen.y, 880.0f)});
    }
    void Frame() { rig_.RunFrames(1); }

    int goals = 0;  // in the matches played to the end

private:
    void Load() {
        GameManager::Instance->juegoAct = Juego::Hockey;
        GameManager::Instance->modoJuegoAct = ModoJuego::Solo;
        GameManager::Instance->CargarJuegoAct();
        rig_.RunFrames(2);
    }

    engine::testing::TestRig rig_;
};

void BM_HockeySoloFrame(benchmark::State& state) {
    HockeyMatch match;
    for (auto _ : state) {
        if (!match.Running()) {
            state.PauseTiming();
            match.UntilRunning();
            state.ResumeTiming();
        }
        match.Chase();
        match.Frame();
    }
    state.counters["goals"] = match.goals;
}
BENCHMARK(BM_HockeySoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
