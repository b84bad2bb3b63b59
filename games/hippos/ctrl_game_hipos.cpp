/*
 * Keeps the list of balls on the table and the black count in step, and starts and ends the Hippos
 * match. Launchers add balls and balls leave through QuitarPelota, so the room left for new ones
 * follows from the list. Biting and scoring live in the hippos, which are only read here for the
 * dump.
 */
#include "games/hippos/ctrl_game_hipos.hpp"

#include <algorithm>

#include "engine/core/log.hpp"
#include "engine/input/input.hpp"
#include "games/hippos/ctrl_hipo.hpp"
#include "games/hippos/ctrl_pelota_hipo.hpp"

namespace duo {

void Ctrl_GameHipos::IniciarJuego() {
    // The flag is not cleared here, so the computer is started once even if play begins again.
    if (cpuEnMarcha || !solo() || !hipo1) return;
    cpuEnMarcha = true;
    hipo1->IniciarCPU();
}

void Ctrl_GameHipos::ActualizarPartida() {
#ifndef NDEBUG
    if (iniciado() && engine::Input::GetKeyDown(engine::KeyCode::R)) EmpujarPelotas();
#endif
}

void Ctrl_GameHipos::AddPelota(Ctrl_PelotaHipo& pelota) { lPelotas.emplace_back(pelota); }

void Ctrl_GameHipos::QuitarPelota(const Ctrl_PelotaHipo& pelota) {
    const auto it = std::find_if(lPelotas.begin(), lPelotas.end(), [&](const auto& p) { return p.get() == &pelota; });
    // A ball already removed stops here, which keeps contNegros from dropping twice for one black
    // ball.
    if (it == lPelotas.end()) return;
    lPelotas.erase(it);
    if (pelota.negra()) --contNegros;
}

int Ctrl_GameHipos::numPelotas() const {
    // References whose ball is gone are not counted, so they take up no room.
    return static_cast<int>(std::count_if(lPelotas.begin(), lPelotas.end(), [](const auto& p) { return bool(p); }));
}

void Ctrl_GameHipos::EmpujarPelotas() {
    if (terminado()) return;
    for (const engine::Ref<Ctrl_PelotaHipo>& pelota : lPelotas)
        if (Ctrl_PelotaHipo* viva = pelota.get()) viva->AddImpulsoRandom();
}

void Ctrl_GameHipos::TerminarPartida(int iGanador) {
    DetenerMusica(true);
    engine::Log::Info("Terminar partida: ", iGanador);
    if (!iniciado()) return;
    Terminar();
}

Ctrl_Hipo* Ctrl_GameHipos::hipo(int iJugador) const { return (iJugador == 1 ? hipo1 : hipo2).get(); }

nlohmann::json Ctrl_GameHipos::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    dump["target"] = puntosGanar;
    dump["balls"] = numPelotas();
    dump["blackBalls"] = contNegros;
    // A hippo that is not set is left out of the dump.
    for (int iJugador : {1, 2})
        if (const Ctrl_Hipo* h = hipo(iJugador))
            dump[iJugador == 1 ? "hippo1" : "hippo2"] = {
                {"points", h->puntos()}, {"biting", h->comiendo}, {"bites", h->bocados()}, {"cpu", h->cpu}};
    return dump;
}

}  // namespace duo
