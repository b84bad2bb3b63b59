/*
 * Runs the rounds of the match: judges the colour presses, turns a fall into a point, and either
 * ends the match or starts the next round after a wait. A press is compared with `coloAct`, which
 * CambiarColor alone sets here, together with the ring's look and symbol. LuchadorFuera stops play
 * before the wait begins, and EsperarYReiniciarRonda brings back the countdown and the robots.
 */
#include "games/sumo/ctrl_game_sumo.hpp"

#include <string>

#include "audio/audio_manager.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/renderer.hpp"
#include "frame/palette.hpp"
#include "games/sumo/ctrl_luchador_sumo.hpp"
#include "games/sumo/ctrl_marcador_sumo.hpp"
#include "games/sumo/ctrl_sumo_anillo_color.hpp"
#include "match/banner.hpp"

namespace duo {

void Ctrl_GameSumo::Preparar() {
    // The ring already shows a colour during the countdown.
    if (ctrlAnilloColor) ctrlAnilloColor->Cambiar();
}

void Ctrl_GameSumo::IniciarJuego() {
    StopAllCoroutines();
    if (solo() && luchador1) {
        luchador1->CPUcontrol = true;
        luchador1->EmpezarEmpujesCPU();
    }
    if (ctrlAnilloColor) ctrlAnilloColor->Cerrar();
}

// Presses count only while play is on. A player number other than 1 or 2 still gets the sound, but
// moves no robot.
void Ctrl_GameSumo::ClickBotonColorJugador(int iColor, int iJugador) {
    if (!iniciado()) return;
    const bool acierto = iColor == coloAct;
    PlayEffect(acierto ? audioTurbo : audioFallo);
    Ctrl_LuchadorSumo* luchador = iJugador == 1 ? luchador1.get() : iJugador == 2 ? luchador2.get() : nullptr;
    if (!luchador) return;
    if (acierto)
        luchador->Empujar();
    else
        luchador->EmpujarMal();
}

// The score is tested twice: first to drop a fall that comes after the match is decided, then,
// with the new point counted, to choose between the end and another round. With numRondas at 3, a
// fall at 2 - 1 that makes it 3 - 1 ends the match.
void Ctrl_GameSumo::LuchadorFuera(int iJugador) {
    if (Decidido()) return;
    PlayEffect(audioFUera);
    // Player 1 is the top robot: robot 1 out is a point for the bottom side.
    const Side anotador = iJugador == 1 ? Side::Bottom : Side::Top;
    SumarPunto(anotador);
    if (Ctrl_MarcadorSumo* marcador = (anotador == Side::Bottom ? marcadorP2 : marcadorP1).get()) marcador->SetResultado(true);
    DetenerJuego();
    rondaAct += 1;
    engine::Log::Info("Sumo: robot ", iJugador, " out, ", PuntosArriba(), " - ", PuntosAbajo());
    if (avisoPunto) avisoPunto->ShowKey("punto_player1", anotador == Side::Bottom ? palette::kBottom : palette::kTop);
    if (Decidido())
        Terminar();
    else
        StartCoroutine(EsperarYReiniciarRonda());
}

engine::Co Ctrl_GameSumo::EsperarYReiniciarRonda() {
    co_await engine::WaitForSeconds(kEsperaEntreRondas);
    MostrarCuentaAtras();
    // Nothing after this line may wait, or the robots would not be put back.
    StopAllCoroutines();  // this sequence too, at its next wait: the steps below still run
    if (luchador1) luchador1->Reiniciar();
    if (luchador2) luchador2->Reiniciar();
}

void Ctrl_GameSumo::CrearParticulasChoque(glm::vec3 vPos) {
    const float ahora = engine::Time::time();
    // A negative time means no clash yet. After one at 10.0 s, those up to and including 10.5 s
    // are dropped, sound and particles alike.
    if (tUltimasParticulas >= 0 && ahora <= tUltimasParticulas + kSeparacionChoques) return;
    if (pfParticulasChoque) {
        engine::Transform* padre = goNodo3D ? &goNodo3D->transform() : nullptr;
        engine::GameObject& efecto = engine::Instantiate(pfParticulasChoque, vPos, glm::quat(1, 0, 0, 0), padre);
        const glm::vec3 local = efecto.transform().localPosition();
        // Keeps the place of the clash but lays the effect in the parent's own plane.
        efecto.transform().SetLocalPosition({local.x, local.y, 0});
    }
    tUltimasParticulas = ahora;
    PlayEffect(audioChoque);
}

nlohmann::json Ctrl_GameSumo::DumpSection() const {
    nlohmann::json estado = MatchController::DumpSection();
    estado["colorAnillo"] = coloAct;
    return estado;
}

void Ctrl_GameSumo::CambiarColor() {
    const int numColores = static_cast<int>(lColores.size());
    if (numColores == 0) return;
    // Draws again until the colour differs: from 1 of three, it ends on 0 or 2. With a single
    // colour that loop would never end, hence the separate branch.
    if (numColores >= 2) {
        int i = coloAct;
        while (i == coloAct) i = engine::Random::Range(0, numColores);
        coloAct = i;
    } else {
        coloAct = 0;
    }
    const engine::Color color = lColores[static_cast<std::size_t>(coloAct)];
    if (goAnilloCOlor)
        if (engine::Renderer* renderer = goAnilloCOlor->GetComponent<engine::Renderer>()) {
            // The colours go in a property block, so they apply to this renderer and leave the
            // material it may share alone.
            engine::MaterialPropertyBlock bloque;
            bloque.SetColor("_BaseColor", color);
            bloque.SetColor("_EmissionMap", color);
            renderer->SetPropertyBlock(bloque);
        }
    for (std::size_t s = 0; s < lSimbolos.size(); ++s)
        if (lSimbolos[s]) lSimbolos[s]->SetActive(static_cast<int>(s) == coloAct);
}

}  // namespace duo
