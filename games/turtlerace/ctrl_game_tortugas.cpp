/*
 * Carries the turtle race from taps to result. ClickLado asks the side's bar what the tap is worth
 * and lowers that side's target x; ActualizarPartida slides each scenery to its target, then
 * judges the finish and the time limit. LlegadaMeta and FinPorTiempo both end in FinCarrera, which
 * stops the bars, shows the banner and calls Terminar. Preparar must run before taps and updates,
 * because it sizes the lists they index by side.
 */
#include "games/turtlerace/ctrl_game_tortugas.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/time.hpp"
#include "frame/palette.hpp"
#include "games/turtlerace/ctrl_barra_mov_tortugas.hpp"
#include "games/turtlerace/ctrl_tortuga.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {

// Returns objetivo itself once it is within one step, so there is no overshoot and the caller can
// test arrival with ==. From -10 towards -60 with a step of 5 it gives -15.
float MoveTowards(float actual, float objetivo, float paso) {
    if (std::abs(objetivo - actual) <= paso) return objetivo;
    return actual + (objetivo > actual ? paso : -paso);
}

}  // namespace

void Ctrl_GameTortugas::Preparar() {
    modoCpu_ = solo();
    lPosObjFondos.clear();
    for (std::size_t i = 0; i < lFondos.size(); ++i) {
        // The targets begin where the sceneries stand, so nothing slides before the first tap.
        xInicio_[i] = XFondo(i);
        lPosObjFondos.push_back(xInicio_[i]);
    }
    lAndando.assign(lFondos.size(), false);
}

void Ctrl_GameTortugas::IniciarJuego() {
    // Must be set before Iniciar, which reads it to decide whether to start the computer's first
    // wait.
    if (Ctrl_BarraMovTortugas* cpu = lBarrasMov[1].get()) cpu->cpuControlled = modoCpu_;
    for (const auto& barra : lBarrasMov)
        if (barra) barra->Iniciar();
}

void Ctrl_GameTortugas::ClickLado(int iLado, bool cpu) {
    if (!iniciado() || (iLado != 1 && iLado != 2)) return;
    if (iLado == 2 && modoCpu_ && !cpu) return;
    const std::size_t i = Indice(iLado);
    Ctrl_BarraMovTortugas* barra = lBarrasMov[i].get();
    if (!barra) return;
    // This call spends the swing's tap, so the refusals above have to come first. A result of 0
    // means the tap was already spent, and nothing else changes.
    const float movimiento = barra->ObtMovimiento();
    if (!(movimiento > 0)) return;
    engine::Log::Info("Click lado ", iLado, " valorAct ", barra->valorAct);
    // Progress runs towards negative x. The advance goes on the target, not on the present
    // position, so a tap made while the scenery is still sliding adds to the earlier ones.
    lPosObjFondos[i] -= movimiento;
    lAndando[i] = true;
    const bool perfecto = movimiento > kUmbralPerfecto;
    ++pulsaciones_[i];
    if (perfecto) ++perfectas_[i];
    if (Ctrl_Tortuga* tortuga = lTortugas[i].get()) {
        tortuga->Correr();
        if (perfecto)
            tortuga->ActivarPolvo();
        else
            tortuga->ActivarSudor();
    }
    barra->MostrarPulsacion(movimiento, perfecto);
    PlayEffect(perfecto ? audio_clickAcierto : audio_clickMal);
    PlayEffect(audio_avanceBueno);
}

void Ctrl_GameTortugas::ActualizarPartida() {
    const float paso = velMovTortugas * engine::Time::deltaTime();
    for (std::size_t i = 0; i < lFondos.size(); ++i) {
        engine::GameObject* fondo = lFondos[i].get();
        if (!fondo) continue;
        engine::Transform& t = fondo->transform();
        glm::vec3 at = t.localPosition();
        at.x = MoveTowards(at.x, lPosObjFondos[i], paso);
        t.SetLocalPosition(at);
        // Without lAndando the turtle would be told to stop on every frame it stands at its
        // target, not just on arrival.
        if (lAndando[i] && at.x == lPosObjFondos[i]) {
            lAndando[i] = false;
            if (Ctrl_Tortuga* tortuga = lTortugas[i].get()) {
                tortuga->Parar();
                tortuga->PararParticulas();
            }
        }
    }
    // The sliding above does not depend on this test, so an update after the end can still finish
    // the winner's step; only the judging is skipped.
    if (!iniciado()) return;
    const float x1 = XFondo(0), x2 = XFondo(1);
    if (x1 <= xMeta || x2 <= xMeta) {
        // The lower x is further along: at -2980 against -3000, side 2 wins.
        LlegadaMeta(x2 < x1 ? 2 : 1);
        return;
    }
    // Reached only when nobody has arrived, so a finish in the same frame takes precedence over
    // the time limit.
    tCarrera_ += engine::Time::deltaTime();
    if (tCarrera_ >= tMaxCarrera) FinPorTiempo();
}

void Ctrl_GameTortugas::LlegadaMeta(int iJugador) {
    if (terminado()) return;
    engine::Log::Info("Llegada a meta del lado ", iJugador);
    FinCarrera(iJugador == 2 ? 2 : 1, "tortugas_meta");
}

void Ctrl_GameTortugas::FinPorTiempo() {
    if (terminado()) return;
    const float x1 = XFondo(0), x2 = XFondo(1);
    engine::Log::Info("Carrera sin tiempo: ", x1, " contra ", x2);
    FinCarrera(x1 == x2 ? 0 : (x2 < x1 ? 2 : 1), "tortugas_tiempo");
}

void Ctrl_GameTortugas::FinCarrera(int iGanador, const char* aviso) {
    for (const auto& barra : lBarrasMov)
        if (barra) barra->Detener();
    // The loser stops where it stands, so no second turtle crosses the line while the finish shows; the
    // winner walks out the step that carried it over. In a draw both stop.
    for (int iLado : {1, 2}) {
        const std::size_t i = Indice(iLado);
        // A target equal to the present position makes the next update see an arrival, which is
        // also what stops a turtle that was still walking.
        if (iLado != iGanador && i < lPosObjFondos.size()) lPosObjFondos[i] = XFondo(i);
    }
    const engine::Color color = iGanador == 2 ? palette::kTop : (iGanador == 1 ? palette::kBottom : palette::kInk);
    if (Banner* b = banner.get()) b->ShowKey(aviso, color);
    // A draw has to leave here: Indice(0) gives entry 0, so the code below would make side 1's
    // turtle celebrate.
    if (iGanador == 0) {
        Terminar(Desenlace::Empate);
        return;
    }
    if (Ctrl_Tortuga* ganadora = lTortugas[Indice(iGanador)].get()) ganadora->Celebrar();
    PlayEffect(audio_meta);
    SetPuntos(Side::Top, iGanador == 2 ? 1 : 0);
    SetPuntos(Side::Bottom, iGanador == 1 ? 1 : 0);
    Terminar();
}

float Ctrl_GameTortugas::XFondo(std::size_t i) const {
    const engine::GameObject* fondo = lFondos[i].get();
    return fondo ? fondo->transform().localPosition().x : 0;
}

float Ctrl_GameTortugas::Progreso(int iLado) const {
    const std::size_t i = Indice(iLado);
    const float recorrido = xInicio_[i] - xMeta;
    // A course with no length counts as completed, which also avoids dividing by zero. From 0 to
    // -2970, a scenery at -1485 gives 0.5.
    if (!(recorrido > 0)) return 1;
    return std::clamp((xInicio_[i] - XFondo(i)) / recorrido, 0.0f, 1.0f);
}

// Adds the race's state to the base class's section. The target and walking lists are empty until
// Preparar runs, so their sizes are checked and an earlier dump shows 0 and false.
nlohmann::json Ctrl_GameTortugas::DumpSection() const {
    nlohmann::json section = MatchController::DumpSection();
    section["modoCPU"] = modoCpu_;
    section["raceSeconds"] = tCarrera_;
    for (int iLado : {1, 2}) {
        const std::size_t i = Indice(iLado);
        nlohmann::json lado = {{"sceneryX", XFondo(i)},
                               {"targetX", i < lPosObjFondos.size() ? lPosObjFondos[i] : 0.0f},
                               {"walking", i < lAndando.size() && lAndando[i]},
                               {"progress", Progreso(iLado)},
                               {"taps", pulsaciones_[i]},
                               {"goodTaps", perfectas_[i]}};
        if (const Ctrl_BarraMovTortugas* barra = lBarrasMov[i].get())
            lado.update({{"valorAct", barra->valorAct},
                         {"velMov", barra->velMov},
                         {"swinging", barra->moviendo},
                         {"tappedThisSwing", barra->movidoEstePase}});
        section[iLado == 1 ? "bottomTurtle" : "topTurtle"] = lado;
    }
    return section;
}

}  // namespace duo
