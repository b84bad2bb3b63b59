// One frame of a running Solo Basketball match (logic and physics, no drawing): the bottom player throws
// each ball as soon as it comes, on a flight that reaches the rim in 0.9 s, so both courts have balls
// in flight, bouncing, scoring and waiting, and the computer searches and aims for every ball of its own.
#include <benchmark/benchmark.h>

#include "bench/match_bench.hpp"
#include "games/basketball/basket_layout.hpp"
#include "games/basketball/basket_scene.hpp"
#include "games/basketball/basket_tiro.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_game_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"

namespace {

using namespace duo;

constexpr float kVuelo = 0.9f;  // seconds from the throw to the rim

void Tirar(Ctrl_GameBasket& game) {
    Ctrl_CampoBasket& campo = *game.campoAbajo;
    if (!campo.pelotaEnEspera()) return;
    Ctrl_PelotaBasket& pelota = *campo.pelota;
    const glm::vec2 d = basket::kObjetivoCpu - pelota.posicion();
    pelota.RealizarTiro(d / kVuelo + glm::vec2(0, basket::kGravedad * (kVuelo + basket::kPasoFisica) / 2));
}

void BM_BasketSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameBasket> match(BasketRecord());
    for (auto _ : state) {
        match.SkipToPlay(state);
        Tirar(*match.game());
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_BasketSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
