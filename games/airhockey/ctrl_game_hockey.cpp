/*
 * Runs the match as a cycle of serve, play and stoppage. Play is broken off by Gol, which the puck
 * calls, or by CambioPosesion, which the per-frame check calls; both hide the puck and start
 * EsperarReiniciar. That leads to Reiniciar, which either ends the match or sets the pieces out
 * and starts a countdown, after which IniciarJuego brings the puck back and EsperarYInicio resumes
 * play.
 */
#include "games/airhockey/ctrl_game_hockey.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "frame/palette.hpp"
#include "games/airhockey/ctrl_hockey_player.hpp"
#include "games/airhockey/ctrl_hockey_puck.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {
constexpr float kToleranciaReloj = 1e-4f;
}  // namespace

void Ctrl_GameHockey::Preparar() {
    // Passing true keeps Reiniciar from starting a countdown of its own for the first serve.
    Reiniciar(engine::Random::Range(1, 3), true);
    if (puck) puck->gameObject().SetActive(false);
}

void Ctrl_GameHockey::IniciarJuego() {
    // The puck goes back on the table at once; the mallets wait for EsperarYInicio.
    DetenerJuego();
    if (puck) puck->gameObject().SetActive(true);
    // 0 matches neither side, so the first check in play takes the change branch and clears the
    // time left over from the previous serve.
    ladoPosesion = 0;
    StartCoroutine(EsperarYInicio());
}

engine::Co Ctrl_GameHockey::EsperarYInicio() {
    co_await engine::WaitForSecondsRealtime(0.3f);
    PlayEffect(audioInicio);
    co_await engine::WaitForSecondsRealtime(0.2f);
    ReanudarJuego();
}

void Ctrl_GameHockey::ActualizarPartida() {
    // Reached only past this test, LadoDelDisco and CambioPosesion use puck without checking it
    // for null.
    if (!iniciado() || !puck || !puck->gameObject().activeSelf()) return;
    const int lado = LadoDelDisco();
    if (lado != ladoPosesion) {
        ladoPosesion = lado;
        tPosesion = 0;
        return;
    }
    // Only time in play without a change of half adds up. At a limit of 7, a total of exactly 7
    // plays on and the next frame exceeds it.
    tPosesion += engine::Time::deltaTime();
    if (tPosesion > tPosesionMax) CambioPosesion(lado);
}

int Ctrl_GameHockey::LadoDelDisco() const {
    // Without a marker the centre line is taken to lie at y = 0.
    const float centro = imgCentro ? imgCentro->transform().position().y : 0;
    return puck->transform().position().y >= centro ? 1 : 2;
}

void Ctrl_GameHockey::CambioPosesion(int lado) {
    engine::Log::Info("Cambio de posesion, lado ", lado);
    DetenerJuego();
    // With the puck inactive, ActualizarPartida returns early, so the change is not triggered
    // again during the one-second wait.
    puck->gameObject().SetActive(false);
    PlayEffect(audioCambio);
    if (aviso) aviso->ShowKey("hockey_cambio", palette::kInk);
    StartCoroutine(EsperarReiniciar(lado == 1 ? 2 : 1));
}

void Ctrl_GameHockey::Gol(int iPorteria) {
    engine::Log::Info("Gol porteria ", iPorteria);
    DetenerJuego();
    if (puck) puck->gameObject().SetActive(false);
    // The goal's number is also the conceding side's: Gol(1) gives the point to the bottom, and
    // the same 1 goes to EsperarReiniciar so that side 1 serves.
    const Side anotador = iPorteria == 1 ? Side::Bottom : Side::Top;
    SumarPunto(anotador);
    StartCoroutine(EsperarReiniciar(iPorteria));
    PlayEffect(audioGol);
    if (aviso) aviso->ShowKey("hockey_gol", anotador == Side::Bottom ? palette::kBottom : palette::kTop);
}

engine::Co Ctrl_GameHockey::EsperarReiniciar(int index) {
    co_await engine::WaitForSecondsRealtime(1);
    Reiniciar(index, false);
}

void Ctrl_GameHockey::Reiniciar(int saque, bool primero) {
    // Checked before anything is moved: with numGoles at 5, a score of 5 to 3 goes to Terminar and
    // no further serve is set up.
    if (PuntosArriba() >= numGoles || PuntosAbajo() >= numGoles) {
        Terminar();
        return;
    }
    if (player1) player1->Reiniciar();
    if (player2) player2->Reiniciar();
    const engine::Ref<engine::GameObject>& punto = saque == 1 ? posIni1 : posIni2;
    if (puck && punto) puck->Reiniciar(punto->transform().position());
    if (!primero) MostrarCuentaAtras();
}

void Ctrl_GameHockey::SonidoHolpe() {
    const float ahora = engine::Time::time();
    // After a sound at 2.0 s, hits at 2.5 s and 2.50005 s stay silent and one at 2.5002 s is
    // heard. The initial -1 lets even a hit at time 0 sound.
    if (ahora <= tUltimoGolpe + kIntervaloGolpe + kToleranciaReloj) return;
    PlayEffect(audioGolpe);
    tUltimoGolpe = ahora;
}

void Ctrl_GameHockey::FueraCampo() { engine::Log::Info("Fuera campo"); }

}  // namespace duo
