// One frame of a running Solo sling-puck match (logic and physics, no drawing): once a second the bottom
// player pulls a disc of their half away from the gap and lets go, about the computer's own pace, so
// discs fly, crowd and cross both ways; a new match starts whenever one ends.
#include <benchmark/benchmark.h>

#include <glm/glm.hpp>

#include "bench/match_bench.hpp"
#include "engine/render/camera.hpp"
#include "games/slingpuck/ctrl_disco_slingpuck.hpp"
#include "games/slingpuck/ctrl_game_slingpuck.hpp"
#include "games/slingpuck/slingpuck_scene.hpp"

namespace {

using namespace duo;

// Takes the discs of their half in turn.
class Slinger {
public:
    static constexpr int kFramesPorTiro = 30;

    void operator()(MatchBench<Ctrl_GameSlingPuck>& match) {
        const auto& discos = match.game()->lDiscos;
        if (paso_ == 0) {
            const Ctrl_DiscoSlingPuck* disco = nullptr;
            for (std::size_t i = 1; i <= discos.size() && !disco; ++i) {
                const std::size_t next = (ultimo_ + i) % discos.size();
                if (discos[next]->puntoJugadorAct() == 2 && glm::length(discos[next]->Posicion()) > 0.1f) {
                    disco = discos[next].get();
                    ultimo_ = next;
                }
            }
            if (!disco) return;
            desde_ = glm::vec2(engine::Camera::main()->WorldToScreenPoint({disco->Posicion(), 0}));
            hacia_ = glm::normalize(disco->Posicion()) * 350.0f;  // away from the gap, at the origin
            match.rig().TouchDown(1, desde_);
        } else if (paso_ < 4) {
            match.rig().TouchMove(1, desde_ + hacia_ * (static_cast<float>(paso_) / 3));
        } else if (paso_ == 4) {
            match.rig().TouchUp(1);
        }
        paso_ = (paso_ + 1) % kFramesPorTiro;
    }

private:
    int paso_ = 0;
    std::size_t ultimo_ = 0;
    glm::vec2 desde_{0, 0}, hacia_{0, 0};
};

void BM_SlingPuckSoloFrame(benchmark::State& state) {
    MatchBench<Ctrl_GameSlingPuck> match(SlingPuckRecord());
    Slinger player;
    for (auto _ : state) {
        match.SkipToPlay(state);
        player(match);
        match.Frame();
    }
    state.counters["matches"] = match.matches;
}
BENCHMARK(BM_SlingPuckSoloFrame)->Unit(benchmark::kMicrosecond)->MinTime(3);

}  // namespace

BENCHMARK_MAIN();
