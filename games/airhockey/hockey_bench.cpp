// One frame of a running Solo air-hockey match (logic and physics, no drawing): the bottom player's
// finger chases the puck, so the computer defends and attacks and goals come and go.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/match_bench.hpp"
#include "engine/render/camera.hpp"
#include "games/airhockey/ctrl_game_hockey.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "games/airhockey/hockey_scene.hpp"

namespace {

using namespace duo;

// The bottom player's finger on the puck, kept inside the bottom half.
void Chase(MatchBench<Ctrl_GameHockey>& match) {
    const glm::vec3 puck = match.game()->puck->transform().position();
    const glm::vec2 screen(engine::Camera::main()->WorldToScreenPoint(puck));
    const glm::vec2 finger{screen.x, std::min(screen.y, 880.0f)};
    if (match.rig().input().touches().empty())
        match.rig().TouchDown(1, finger);
    else
        match.rig().TouchMove(1, finger);
}

void BM_HockeySoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameHockey> match(HockeyRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Chase(match);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_HockeySoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
