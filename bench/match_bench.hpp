#pragma once
// MatchBench: one game's Solo match running headless, for the game's frame benchmark: the application
// frame booted, the game loaded as the menu loads it (tutorial seen, analytics off), and a fresh match
// loaded whenever one has ended, so a benchmark can time frames of play for as long as it likes.
//
//   MatchBench<Ctrl_GameHockey> match(HockeyRecord());
//   for (auto _ : state) { match.SkipToPlay(state); humanMove(match.game()); match.Frame(); }
#include <benchmark/benchmark.h>

#include <string>

#include "app/frame_scenes.hpp"
#include "engine/core/engine.hpp"
#include "engine/platform/launch_options.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/event_system.hpp"
#include "frame/game_manager.hpp"
#include "frame/game_registry.hpp"

namespace duo {

template <class Controller>
class MatchBench {
public:
    explicit MatchBench(const GameRecord& record, ModoJuego modo = ModoJuego::Solo, unsigned seed = 1)
        : juego_(record.juego), modo_(modo), rig_(Seeded(seed)) {
        rig_.engine().Service<engine::LaunchOptions>().analyticsUnavailable = true;
        rig_.engine().Service<engine::UIEventSystem>();
        rig_.settings().SetInt(std::string(record.titulo), 1);
        rig_.RegisterScene(kSplashScene, BuildSplashScene);
        rig_.RegisterScene(kMenuScene, BuildMenuScene);
        rig_.engine().Service<GameRegistry>().Register(record);
        rig_.LoadScene(kSplashScene);
        Load();
    }

    Controller* game() { return rig_.engine().template FindComponent<Controller>(); }
    bool Running() {
        Controller* match = game();
        return match && match->iniciado();
    }
    // Untimed: frames until play runs, through countdowns, waits between points and new matches.
    void SkipToPlay(benchmark::State& state) {
        if (Running()) return;
        state.PauseTiming();
        while (!Running()) {
            if (Controller* match = game(); match && match->terminado()) {
                ++matches;
                Load();
            }
            rig_.RunFrames(1);
        }
        state.ResumeTiming();
    }
    void Frame() { rig_.RunFrames(1); }
    engine::testing::TestRig& rig() { return rig_; }
    // Loads a fresh match of the game, as the menu does.
    void Load() {
        GameManager::Instance->juegoAct = juego_;
        GameManager::Instance->modoJuegoAct = modo_;
        GameManager::Instance->CargarJuegoAct();
        rig_.RunFrames(2);
    }

    int matches = 0;  // played to their end

private:
    static engine::testing::TestRigOptions Seeded(unsigned seed) {
        engine::testing::TestRigOptions options;
        options.seed = seed;
        return options;
    }

    Juego juego_;
    ModoJuego modo_;
    engine::testing::TestRig rig_;
};

}  // namespace duo
