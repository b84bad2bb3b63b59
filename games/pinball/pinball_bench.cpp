// One frame of a running Solo pinball match (logic and physics, no drawing): the bottom player flips
// a flipper whenever the ball comes within reach of it, so rallies, bumper hits, cannon shots and goals
// come and go.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "engine/render/camera.hpp"
#include "games/pinball/ctrl_game_pinball.hpp"
#include "games/pinball/ctrl_pinball_barra.hpp"
#include "games/pinball/pinball_scene.hpp"

namespace {

using namespace duo;

// A finger on each bottom flipper's quarter while the ball is within reach of that flipper.
void Flip(MatchBench<Ctrl_GamePinball>& match) {
    Ctrl_GamePinball& game = *match.game();
    for (int palanca = 0; palanca < 2; ++palanca) {
        const int finger = 1 + palanca;
        const bool near = game.barras[palanca]->DistanciaBola() < 1.1f;
        const bool down = match.rig().input().FindTouch(finger) != nullptr;
        if (near && !down)
            match.rig().TouchDown(finger, {palanca == 0 ? 270.0f : 810.0f, 480.0f});
        else if (!near && down)
            match.rig().TouchUp(finger);
    }
}

void BM_PinballSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GamePinball> match(PinballRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Flip(match);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_PinballSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
