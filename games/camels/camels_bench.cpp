// One frame of a running Solo Camels match (logic and physics, no drawing): the bottom player taps every
// 0.4 s, so balls roll, bump, drain and sink on both fields while the computer fires its volleys.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/camels/camels_scene.hpp"
#include "games/camels/ctrl_game_camellos.hpp"

namespace {

using namespace duo;

void BM_CamelsSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameCamellos> match(CamelsRecord());
    int frame = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        if (++frame % 12 == 0)
            match.rig().TouchDown(1, {540, 420});
        else if (frame % 12 == 1)
            match.rig().TouchUp(1);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_CamelsSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
