// One headless frame of a running Sumo match against the computer: the application frame booted as
// the program boots it, the match loaded as the menu loads it, the computer pushing the idle player's
// robot. Only frames of play are timed: the waits between rounds are run untimed, and a match that has
// ended is started again.
#include <benchmark/benchmark.h>

#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/event_system.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/sumo_scene.hpp"
#include "frame/game_registry.hpp"

namespace {

constexpr double kFrame = 1.0 / 30.0;

// Runs the engine until a match is running, loading a new one when the last has ended.
duo::Ctrl_GameSumo* UntilPlaying(engine::testing::TestRig& rig) {
    for (int frame = 0; frame < 30 * 30; ++frame) {
        auto* juego = rig.engine().FindComponent<duo::Ctrl_GameSumo>();
        if (juego && juego->iniciado()) return juego;
        if (!juego || juego->terminado()) {
            duo::GameManager::Instance->juegoAct = duo::Juego::Sumo;
            duo::GameManager::Instance->modoJuegoAct = duo::ModoJuego::Solo;
            duo::GameManager::Instance->CargarJuegoAct();
            rig.RunFrames(2);
            continue;
        }
        rig.engine().Frame(kFrame);
    }
    return nullptr;
}

void BM_SumoSoloFrame(benchmark::State& state) {
    engine::testing::TestRig rig;
    rig.engine().Service<engine::UIEventSystem>();
    rig.settings().SetInt(std::string(duo::SumoRecord().titulo), 1);
    rig.RegisterScene(duo::kSplashScene, duo::BuildSplashScene);
    rig.RegisterScene(duo::kMenuScene, duo::BuildMenuScene);
    rig.engine().Service<duo::GameRegistry>().Register(duo::SumoRecord());
    rig.LoadScene(duo::kSplashScene);
    duo::Ctrl_GameSumo* juego = UntilPlaying(rig);
    if (!juego) {
        state.SkipWithError("the match did not start");
        return;
    }
    for (auto _ : state) {
        rig.engine().Frame(kFrame);
        if (!juego->iniciado()) {
            state.PauseTiming();
            juego = UntilPlaying(rig);
            state.ResumeTiming();
            if (!juego) {
                state.SkipWithError("the match did not start again");
                return;
            }
        }
    }
}
BENCHMARK(BM_SumoSoloFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
