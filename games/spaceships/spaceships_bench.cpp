// One frame of a running Solo Space ships match (logic and physics, no drawing): the bottom player holds
// the shield through the second half of each asteroid's flight, so waves, hits, shatters, the computer's
// detector and both shields all come and go.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "engine/physics2d/rigidbody_2d.hpp"
#include "games/spaceships/ctrl_asteroide_3d.hpp"
#include "games/spaceships/ctrl_game_naves.hpp"
#include "games/spaceships/spaceships_scene.hpp"

namespace {

using namespace duo;

// Holds the bottom half while an asteroid flying down is past the middle of the lower half.
void Escudo(MatchBench<Ctrl_GameNaves>& match) {
    bool cerca = false;
    for (const Ctrl_Asteroide3D* roca : match.rig().engine().FindComponents<Ctrl_Asteroide3D>())
        cerca = cerca ||
                (roca->transform().position().y < -3 && roca->GetComponent<engine::Rigidbody2D>()->velocity().y < 0);
    const bool abajo = !match.rig().input().touches().empty();
    if (cerca && !abajo) match.rig().TouchDown(1, {540, 470});
    if (!cerca && abajo) match.rig().TouchUp(1);
}

void BM_NavesSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameNaves> match(NavesRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Escudo(match);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_NavesSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
