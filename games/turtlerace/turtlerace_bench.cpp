// One frame of a running Solo turtle race (logic only, no drawing): the bottom player taps in the green
// zone every swing, so both turtles walk, raise dust and sweat, and races finish and start again.
#include <benchmark/benchmark.h>

#include <cmath>

#include "bench/match_bench.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_game_tortugas.hpp"
#include "games/turtlerace/tortugas_scene.hpp"

namespace {

using namespace duo;

void BM_TortugasSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameTortugas> match(TortugasRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Ctrl_GameTortugas& game = *match.game();
        const Ctrl_BarraMovTortugas& barra = *game.lBarrasMov[0];
        if (!barra.movidoEstePase && std::abs(barra.valorAct) < 0.1f) game.ClickLado(1);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_TortugasSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
