// One frame of a running Solo Jetpack match (logic and physics, no drawing): both lanes full of mines,
// coin formations and missiles, the computer flying its zones, and the bottom player's finger pressed and
// lifted in turns, so that the character rises and falls across its lane.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/jetpack/ctrl_game_jetpack.hpp"
#include "games/jetpack/jetpack_scene.hpp"

namespace {

using namespace duo;

// Held for a second, lifted for a second.
void Aletear(MatchBench<Ctrl_GameJetpack>& match, int& frame) {
    const bool sostener = (frame++ / 30) % 2 == 0;
    const bool sostiene = match.rig().input().FindTouch(1) != nullptr;
    if (sostener && !sostiene) match.rig().TouchDown(1, {540, 500});
    if (!sostener && sostiene) match.rig().TouchUp(1);
}

void BM_JetpackSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameJetpack> match(JetpackRecord());
    int frame = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        Aletear(match, frame);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_JetpackSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
