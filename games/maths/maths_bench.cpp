// One frame of a running Solo maths-duel match (logic only, no drawing): the bottom player presses every
// true statement a second after it shows, so rounds are judged, scored and end matches.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/maths/ctrl_game_mates.hpp"
#include "games/maths/mates_scene.hpp"

namespace {

using namespace duo;

void BM_MatesSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameMates> match(MatesRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Ctrl_GameMates& game = *match.game();
        if (game.ejercicioCorrecto && game.tiempoRestante() < game.tPregunta - 1) game.ClickEjercicio(1);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_MatesSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
