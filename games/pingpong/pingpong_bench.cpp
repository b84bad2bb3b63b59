// One frame of a running Solo ping-pong match (logic, no drawing): the bottom player serves at once and
// returns every ball as it comes within reach, so rallies run long and the computer plays every stroke.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "engine/core/game_object.hpp"
#include "engine/ui/image.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"
#include "games/pingpong/pingpong_scene.hpp"

namespace {

using namespace duo;

void PlayBottom(Ctrl_GamePingPong& game) {
    Ctrl_PalaPingPong* pala = game.palaAbajo.get();
    if (!pala || !pala->quieto || EsArriba(game.posPelotaAct)) return;
    if (!game.saquePendiente()) {
        const auto* ball = game.goPelotaAct ? game.goPelotaAct->GetComponent<Ctrl_PelotaPingPong>() : nullptr;
        const engine::GameObject* target = game.lPelotas[static_cast<std::size_t>(Indice(game.posPelotaAct))].get();
        if (!ball || !ball->imgBola || !target) return;
        const glm::vec3 gap = ball->imgBola->transform().position() - target->transform().position();
        if (glm::length(glm::vec2(gap)) > 120) return;
    }
    pala->ClickLado(game.posPelotaAct == posPelota::abajoIzq);
}

void BM_PingPongRallyFrame(benchmark::State& state) {
    MatchBench<Ctrl_GamePingPong> match(PingPongRecord());
    int strokes = 0;
    for (auto _ : state) {
        match.SkipToPlay(state);
        Ctrl_GamePingPong& game = *match.game();
        PlayBottom(game);
        const float speed = game.fVel;
        match.Frame();
        if (game.fVel > speed) ++strokes;
    }
    // Shows that the frames measured were of real play.
    state.counters["strokes/1k frames"] = 1000.0 * strokes / static_cast<double>(state.iterations());
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_PingPongRallyFrame)->Unit(benchmark::kMicrosecond)->MinTime(2);

}  // namespace

BENCHMARK_MAIN();
