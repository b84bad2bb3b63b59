// One frame of a running Solo Sumo match (logic and 3D physics, no drawing): the computer pushes the idle
// player's robot out, round after round; the waits between rounds are run untimed.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/sumo/ctrl_game_sumo.hpp"
#include "games/sumo/sumo_scene.hpp"

namespace {

void BM_SumoSoloFrame(benchmark::State& state) {
    duo::MatchBench<duo::Ctrl_GameSumo> match(duo::SumoRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_SumoSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
