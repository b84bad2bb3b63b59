// One frame of a running Solo Slaps match (logic and animation, no drawing): the bottom player taps
// every tenth of a second, so slaps, dodges, flinches and the computer's slaps come and go.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/slaps/ctrl_game_manotazos.hpp"
#include "games/slaps/slaps_scene.hpp"

namespace {

using namespace duo;

void BM_SlapsSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameManotazos> match(SlapsRecord());
    int frame = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        if (++frame % 3 == 0)
            match.rig().TouchDown(1, {540, 420});
        else
            match.rig().TouchUp(1);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_SlapsSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
