// One frame of a running Solo duel (logic only, no drawing): the bottom player fires 0.3 s after every
// signal word, so rounds, hits, fouls of the computer and whole matches come and go.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/duel/ctrl_game_duel.hpp"
#include "games/duel/duel_scene.hpp"

namespace {

using namespace duo;

// The bottom player's finger: down nine frames after the signal shows, up the frame after.
void Certero(MatchBench<Ctrl_GameDuel>& match, int& frames) {
    frames = match.game()->disparoValido ? frames + 1 : 0;
    if (frames == 9) match.rig().TouchDown(1, {540, 300});
    if (frames == 10) match.rig().TouchUp(1);
}

void BM_DuelSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameDuel> match(DuelRecord());
    int frames = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        Certero(match, frames);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_DuelSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
