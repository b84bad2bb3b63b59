/*
 * Runs the match clock and decides when and how the match ends. Each frame of play
 * ActualizarPartida counts tSobra down, latches tiempoTerminado_ when it reaches zero, and from
 * then on compares the points until they differ or extra time is spent. TerminarPartida stops the
 * music and both courts before it passes the result to the base class. tSobra keeps falling below
 * zero, and extra time is measured from that same value.
 */
#include "games/basketball/ctrl_game_basket.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "frame/palette.hpp"
#include "games/basketball/ctrl_campo_basket.hpp"
#include "games/basketball/ctrl_cpu_basket.hpp"
#include "games/basketball/ctrl_pelota_basket.hpp"
#include "match/banner.hpp"
#include "match/desenlace.hpp"

namespace duo {

std::string Ctrl_GameBasket::TextoReloj(float segundos) {
    // Part seconds are dropped and negatives become 0: 90 reads 01:30, 59.9 reads 00:59 and -0.2
    // reads 00:00.
    const int s = std::max(0, static_cast<int>(std::floor(segundos)));
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d:%02d", s / 60, s % 60);
    return texto;
}

Ctrl_CampoBasket* Ctrl_GameBasket::campo(int iJugador) const {
    return (iJugador == 1 ? campoArriba : campoAbajo).get();
}

void Ctrl_GameBasket::Preparar() {
    tSobra = tMax;
    MostrarReloj();
}

void Ctrl_GameBasket::IniciarJuego() {
    // A second call would give each court another ball.
    if (iniciadoUnaVez_) return;
    iniciadoUnaVez_ = true;
    // The flag is set before the balls are made, so CrearPelota already finds it in place.
    if (campoArriba) campoArriba->cpu = solo();
    if (campoAbajo) campoAbajo->CrearPelota();
    if (campoArriba) campoArriba->CrearPelota();
}

void Ctrl_GameBasket::ActualizarPartida() {
    if (!iniciado()) return;
#ifndef NDEBUG
    if (engine::Input::GetKeyDown(engine::KeyCode::B))
        for (Ctrl_CampoBasket* court : {campoArriba.get(), campoAbajo.get()})
            if (court && !court->cpu) court->CrearPelota();
#endif
    ActualizarTiempo();
    // The latch lets the banner show once, although tSobra stays at or below zero for every later
    // frame.
    if (tSobra <= 0 && !tiempoTerminado_) {
        tiempoTerminado_ = true;
        if (PuntosArriba() == PuntosAbajo() && aviso) aviso->ShowKey("basket_prorroga", palette::kAccent);
    }
    // A side that leads when the clock reaches zero wins in that same frame, because the points
    // are compared right after the latch is set.
    if (!tiempoTerminado_) return;
    if (PuntosArriba() != PuntosAbajo())
        TerminarPartida(false);
    else if (tSobra <= -tProrrogaMax)
        TerminarPartida(true);
}

void Ctrl_GameBasket::ActualizarTiempo() {
    tSobra -= engine::Time::deltaTime();
    MostrarReloj();
}

void Ctrl_GameBasket::MostrarReloj() {
    // This is worked out from the time and the points, not from tiempoTerminado_, because
    // ActualizarTiempo gets here before the latch is set in that frame. With 30 seconds of extra
    // time, a tSobra of -5 reads 00:25.
    const bool prorroga = tSobra <= 0 && PuntosArriba() == PuntosAbajo();
    const std::string texto = TextoReloj(prorroga ? tSobra + tProrrogaMax : tSobra);
    for (engine::Text* reloj : {txtT1.get(), txtT2.get()})
        if (reloj) {
            reloj->text = texto;
            reloj->color = prorroga ? palette::kAccent : palette::kInk;
        }
}

void Ctrl_GameBasket::TerminarPartida(bool empate) {
    // Only the first call counts, so the result cannot be replaced later.
    if (terminado()) return;
    engine::Log::Info("Fin del partido ", PuntosArriba(), "-", PuntosAbajo(), empate ? " (empate)" : "");
    DetenerMusica(true);
    for (Ctrl_CampoBasket* court : {campoArriba.get(), campoAbajo.get()})
        if (court) court->Detener();
    if (empate)
        Terminar(Desenlace::Empate);
    else
        Terminar();
}

void Ctrl_GameBasket::SonidoRebote(float velocidad) {
    if (terminado() || velocidad < velRebote) return;
    const float ahora = engine::Time::time();
    // tUltimoRebote_ starts at -1, which stands for no bounce yet, so the first one is not held
    // back by the gap.
    if (tUltimoRebote_ >= 0 && ahora - tUltimoRebote_ < tEntreRebotes) return;
    tUltimoRebote_ = ahora;
    PlayEffect(audio_rebote);
}

nlohmann::json Ctrl_GameBasket::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    dump["clock"] = txtT2 ? txtT2->text : TextoReloj(tSobra);
    dump["secondsLeft"] = tSobra;
    dump["extraTime"] = enProrroga();
    for (int iJugador : {1, 2}) {
        const Ctrl_CampoBasket* court = campo(iJugador);
        if (!court) continue;
        nlohmann::json& dumpCampo = dump[iJugador == 1 ? "court1" : "court2"];
        // This assignment replaces the whole object, so ballOnScreen has to be added after it.
        dumpCampo = {{"points", court->iPuntos()},
                     {"streak", court->canastasSeguidas},
                     {"ballWaiting", court->pelotaEnEspera()},
                     {"balls", court->pelotas().size()},
                     {"throws", court->tirosLanzados()},
                     {"baskets", court->canastas()},
                     {"cpu", court->cpu}};
        // Where the waiting ball hangs on the screen, for a script that aims at the hoop from there.
        if (const engine::Camera* camera = engine::Camera::main(); camera && court->pelotaEnEspera()) {
            const glm::vec3 enPantalla = camera->WorldToScreenPoint({court->pelota->posicion(), 0});
            dumpCampo["ballOnScreen"] = {enPantalla.x, enPantalla.y};
        }
    }
    return dump;
}

}  // namespace duo
