// One frame of a running Solo Ninjas match (logic and physics, no drawing): the bottom player taps
// their half every 0.9 s, so both ninjas jump, take coins and meet spikes, while the spawners, the
// movers, the computer's zones and its decisions all run.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/ninjas/ctrl_game_ninjas.hpp"
#include "games/ninjas/ninjas_scene.hpp"

namespace {

using namespace duo;

void Tocar(MatchBench<Ctrl_GameNinjas>& match, int& frame) {
    constexpr int kCada = 27;  // frames
    const int paso = frame++ % kCada;
    if (paso == 0) match.rig().TouchDown(1, {540, 140});
    if (paso == 1) match.rig().TouchUp(1);
}

void BM_NinjasSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameNinjas> match(NinjasRecord());
    int frame = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        Tocar(match, frame);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_NinjasSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
