// One frame of a running Solo Hippos match (logic and physics, no drawing): the bottom player bites
// whenever a ball is in its hippo's reach, so the computer and the player eat, the launchers refill the
// table and matches come and go.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "bench/match_bench.hpp"
#include "engine/core/engine.hpp"
#include "games/hippos/ctrl_game_hipos.hpp"
#include "games/hippos/ctrl_hipo.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"
#include "games/hippos/hipos_look.hpp"
#include "games/hippos/hipos_scene.hpp"

namespace {

using namespace duo;

bool BallInReach() {
    for (const Ctrl_PelotaHipo* pelota : engine::Engine::Current().FindComponents<Ctrl_PelotaHipo>())
        if (hipos::EnBocaAbierta(2, glm::vec2(pelota->transform().position()))) return true;
    return false;
}

void BM_HiposSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameHipos> match(HiposRecord());
    bool down = false;
    for (auto _ : state) {
        match.SkipToPlay(state);
        if (down) {
            match.rig().TouchUp(1);
            down = false;
        } else if (!match.game()->hipo2->comiendo && BallInReach()) {
            match.rig().TouchDown(1, {540, 420});
            down = true;
        }
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_HiposSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
