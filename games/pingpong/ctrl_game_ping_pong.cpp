/*
 * Runs a rally as a chain of strokes over the ball objects. IniciarPelota points goPelotaAct and
 * goPelotaSig at the server's ball; each GolpearPelota makes the awaited ball current, launches it
 * and records its destination in posPelotaAct and goPelotaSig. PelotaFuera reads that destination
 * to award the point, then ends the match or waits and calls IniciarPelota again. Automatic and
 * CPU strokes go through the paddle's ClickLado, as the arrow keys do, so they meet the same
 * checks.
 */
#include "games/pingpong/ctrl_game_ping_pong.hpp"

#include <string>

#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/pingpong/ctrl_pala_ping_pong.hpp"
#include "games/pingpong/ctrl_pelota_ping_pong.hpp"
#include "match/ctrl_cuenta_atras.hpp"

namespace duo {

namespace {

Ctrl_PelotaPingPong* PelotaDe(const engine::Ref<engine::GameObject>& objeto) {
    return objeto ? objeto->GetComponent<Ctrl_PelotaPingPong>() : nullptr;
}

}  // namespace

void Ctrl_GamePingPong::Preparar() {
    IniciarPelota(engine::Random::Range(1, 3));
}

void Ctrl_GamePingPong::IniciarJuego() {
    if (!palaArriba) return;
    palaArriba->cpu = solo();
    // Preparar set up the first ball before the line above set cpu, and ClickLado refuses strokes
    // until play has started, so the CPU's opening serve is launched here.
    if (solo() && EsArriba(posPelotaAct)) StartCoroutine(EsperarYSaqueCPU());
}

void Ctrl_GamePingPong::ActualizarPartida() {
    ActualizarAvisoSaque();
    ComprobarSaqueAutomatico();
}

// The time counts only while a serve is pending and play is running. Past the limit, each call
// clicks the server's paddle on the ball's side until a stroke clears saque; a paddle already
// swinging ignores the repeats.
void Ctrl_GamePingPong::ComprobarSaqueAutomatico() {
    if (!saque || !iniciado()) return;
    tSinSacar += engine::Time::deltaTime();
    if (tSinSacar < tSaqueAutomatico) return;
    Ctrl_PalaPingPong* servidor = (EsArriba(posPelotaAct) ? palaArriba : palaAbajo).get();
    if (servidor) servidor->ClickLado(EsIzquierda(PosicionDe(goPelotaSig)));
}

void Ctrl_GamePingPong::ActualizarAvisoSaque() {
    const bool cuentaAtras = ctrlCuentaAtras && ctrlCuentaAtras->gameObject().activeSelf();
    const bool enEspera = saque && iniciado() && !cuentaAtras;
    const bool cpuArriba = palaArriba && palaArriba->cpu;
    const bool arriba = EsArriba(posPelotaAct);
    if (txtSaque[0]) txtSaque[0]->SetActive(enEspera && arriba && !cpuArriba);
    if (txtSaque[1]) txtSaque[1]->SetActive(enEspera && !arriba);
}

void Ctrl_GamePingPong::IniciarPelota(int iJugador) {
    if (palaArriba) palaArriba->pDarCPU = 100;
    saque = true;
    tSinSacar = 0;
    fVel = 1;
    posPelotaAct = static_cast<posPelota>(iJugador == 1 ? engine::Random::Range(0, 2) : engine::Random::Range(2, 4));
    const int actual = Indice(posPelotaAct);
    for (int k = 0; k < kNumPosPelota; ++k)
        if (lPelotas[k]) lPelotas[k]->SetActive(k == actual);
    // Both refs name one object until the serve is struck, so GolpearPelota must switch
    // goPelotaAct off before goPelotaSig on, or the served ball would vanish.
    goPelotaAct = goPelotaSig = lPelotas[actual];
    if (goPelotaAct) ui::Replay(*goPelotaAct);  // its animator starts over at rest
    if (Ctrl_PelotaPingPong* pelota = PelotaDe(goPelotaAct)) pelota->sePuedeDar = true;
    if (Ctrl_PelotaPingPong* pelota = PelotaDe(goPelotaSig)) pelota->sePuedeDar = true;
    if (iJugador == 1 && palaArriba && palaArriba->cpu) StartCoroutine(EsperarYSaqueCPU());
}

void Ctrl_GamePingPong::GolpearPelota() {
    if (goPelotaAct) goPelotaAct->SetActive(false);
    if (goPelotaSig) goPelotaSig->SetActive(true);
    PlayEffect(audio_golpePelota);
    goPelotaAct = goPelotaSig;

    Ctrl_PelotaPingPong* pelota = PelotaDe(goPelotaAct);
    if (engine::GameObject* efecto = goParticulaGolpe.get(); efecto && pelota && pelota->imgBola) {
        efecto->transform().SetPosition(pelota->imgBola->transform().position());
        ui::Replay(*efecto);
        StopCoroutine(ocultarPart_);
        ocultarPart_ = StartCoroutine(EsperarOcultarPart());
    }

    // Draws of 0 to 50 go crosswise, 51 values in 100. A serve always does, so saque must not be
    // cleared before this.
    const bool cruzada = engine::Random::Range(0, 100) <= 50 || saque;
    auto* animator = goPelotaAct ? goPelotaAct->GetComponent<engine::Animator>() : nullptr;
    if (animator) animator->SetTrigger(cruzada ? "cruzada" : "recta");
    const posPelota desde = pelota ? pelota->posicion : posPelotaAct;
    posPelotaAct = Destino(desde, cruzada);
    saque = false;
    goPelotaSig = lPelotas[Indice(posPelotaAct)];
    // The flight takes the speed before it grows: the serve goes at 1, the next stroke at 1.04,
    // the eleventh at 1.4.
    if (animator) animator->SetFloat("velocidad", fVel);
    fVel += 0.04f;
}

void Ctrl_GamePingPong::MomentoActivar() {
    if (palaArriba && palaArriba->cpu && EsArriba(PosicionDe(goPelotaSig))) StartCoroutine(GolpeoCPU());
}

// goPelotaSig stands where the unreturned ball was headed, so its side loses the point. The early
// returns keep a finished match from scheduling another serve.
void Ctrl_GamePingPong::PelotaFuera() {
    int servidor = 1;
    if (EsArriba(PosicionDe(goPelotaSig))) {
        SumarPunto(Side::Bottom);
        if (puntos(Side::Bottom) >= puntosMax) {
            TerminarPartida(2);
            return;
        }
        servidor = 2;
    } else {
        SumarPunto(Side::Top);
        if (puntos(Side::Top) >= puntosMax) {
            TerminarPartida(1);
            return;
        }
    }
    StartCoroutine(EsperarSaque(servidor));
}

void Ctrl_GamePingPong::SonidoBote() { PlayEffect(audio_botePelota); }

void Ctrl_GamePingPong::TerminarPartida(int /*iGanador*/) {
    DetenerMusica(true);
    Terminar();
}

posPelota Ctrl_GamePingPong::PosicionDe(const engine::Ref<engine::GameObject>& pelota) const {
    const Ctrl_PelotaPingPong* componente = PelotaDe(pelota);
    return componente ? componente->posicion : posPelotaAct;
}

engine::Co Ctrl_GamePingPong::EsperarYSaqueCPU() {
    co_await engine::WaitForSeconds(0.7f);
    if (palaArriba) palaArriba->ClickLado(PosicionDe(goPelotaSig) == posPelota::arribaIzq);
}

engine::Co Ctrl_GamePingPong::GolpeoCPU() {
    co_await engine::WaitForSeconds(engine::Random::Range(0.1f, 0.2f));
    Ctrl_PalaPingPong* pala = palaArriba.get();
    if (!pala) co_return;
    // The draw, 0 to 99, is held against p, which starts each ball at 100 and drops 1.3 a stroke:
    // the first is sure, at 98.7 only a 99 fails, and the eleventh, at 87, fails on 88 to 99.
    // Failing sends the paddle to the wrong side, where GolpeMomento finds no match.
    const int a = engine::Random::Range(0, 100);
    const float p = pala->pDarCPU;
    pala->pDarCPU = p - 1.3f;
    const bool izquierdaBuena = PosicionDe(goPelotaSig) == posPelota::arribaIzq;
    pala->ClickLado(p >= static_cast<float>(a) ? izquierdaBuena : !izquierdaBuena);
}

engine::Co Ctrl_GamePingPong::EsperarOcultarPart() {
    co_await engine::WaitForSeconds(0.5f);
    if (goParticulaGolpe) goParticulaGolpe->SetActive(false);
}

engine::Co Ctrl_GamePingPong::EsperarSaque(int iJugSaca) {
    co_await engine::WaitForSeconds(1.0f);
    IniciarPelota(iJugSaca);
}

}  // namespace duo
