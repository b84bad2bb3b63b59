// One headless frame of a running Ping-pong rally against the CPU: the application frame booted, the
// real scene, a scripted bottom player who returns every ball. Two figures: the game's frame alone (as
// the tests run it) and the frame drawn into the software screen of the headless player.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/frame_scenes.hpp"
#include "frame/game_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/render/render_system.hpp"
#include "engine/testing/test_rig.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"
#include "games/pingpong/ctrl_game_ping_pong.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"
#include "games/pingpong/pingpong_scene.hpp"
#include "frame/game_registry.hpp"

namespace {

using duo::Ctrl_GamePingPong;
using duo::posPelota;

class Rally {
public:
    explicit Rally(bool drawn) {
        rig_.engine().Service<engine::UIEventSystem>();
        if (drawn) engine::InstallRenderer(rig_.engine(), engine::RenderTarget::CreateSoftware(540, 960));
        rig_.settings().SetInt(std::string(duo::PingPongRecord().titulo), 1);
        rig_.RegisterScene(duo::kSplashScene, duo::BuildSplashScene);
        rig_.RegisterScene(duo::kMenuScene, duo::BuildMenuScene);
        rig_.engine().Service<duo::GameRegistry>().Register(duo::PingPongRecord());
        rig_.LoadScene(duo::kSplashScene);
        duo::GameManager::Instance->juegoAct = duo::Juego::PingPong;
        duo::GameManager::Instance->modoJuegoAct = duo::ModoJuego::Solo;
        NewMatch();
    }

    int points() const { return points_; }
    int strokes() const { return strokes_; }

    // One frame of play; a finished match starts over, outside the timed part.
    void Frame(benchmark::State& state) {
        Ctrl_GamePingPong* game = rig_.engine().FindComponent<Ctrl_GamePingPong>();
        if (!game || game->terminado()) {
            points_ += game ? game->PuntosArriba() + game->PuntosAbajo() : 0;
            state.PauseTiming();
            NewMatch();
            state.ResumeTiming();
            game = rig_.engine().FindComponent<Ctrl_GamePingPong>();
        }
        PlayBottom(*game);
        const float speed = game->fVel;
        rig_.engine().Frame(1.0 / 30.0);
        if (game->fVel > speed) ++strokes_;
    }

private:
    void NewMatch() {
        duo::GameManager::Instance->CargarJuegoAct();
        rig_.RunFrames(2);
        // Past the countdown, into play.
        while (Ctrl_GamePingPong* game = rig_.engine().FindComponent<Ctrl_GamePingPong>()) {
            if (game->iniciado()) break;
            rig_.RunFrames(1);
        }
    }

    // The bottom player serves at once and returns every ball as it comes within reach.
    static void PlayBottom(Ctrl_GamePingPong& game) {
        duo::Ctrl_PalaPingPong* pala = game.palaAbajo.get();
        if (!game.iniciado() || !pala || !pala->quieto || duo::EsArriba(game.posPelotaAct)) return;
        if (!game.saquePendiente()) {
            const auto* ball = game.goPelotaAct ? game.goPelotaAct->GetComponent<duo::Ctrl_PelotaPingPong>() : nullptr;
            const engine::GameObject* target =
                game.lPelotas[static_cast<std::size_t>(duo::Indice(game.posPelotaAct))].get();
            if (!ball || !ball->imgBola || !target) return;
            const glm::vec3 gap = ball->imgBola->transform().position() - target->transform().position();
            if (glm::length(glm::vec2(gap)) > 120) return;
        }
        pala->ClickLado(game.posPelotaAct == posPelota::abajoIzq);
    }

    engine::testing::TestRig rig_;
    int points_ = 0;
    int strokes_ = 0;
};

// Shows that the frames measured were of real play: strokes and finished points per 1,000 frames.
void Report(benchmark::State& state, const Rally& rally) {
    const double frames = static_cast<double>(state.iterations());
    state.counters["strokes/1k frames"] = 1000.0 * rally.strokes() / frames;
    state.counters["points/1k frames"] = 1000.0 * rally.points() / frames;
}

void BM_PingPongRallyFrame(benchmark::State& state) {
    Rally rally(false);
    for (auto _ : state) rally.Frame(state);
    Report(state, rally);
}
BENCHMARK(BM_PingPongRallyFrame)->Unit(benchmark::kMicrosecond);

void BM_PingPongRallyFrameDrawn(benchmark::State& state) {
    Rally rally(true);
    for (auto _ : state) rally.Frame(state);
    Report(state, rally);
}
BENCHMARK(BM_PingPongRallyFrameDrawn)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
