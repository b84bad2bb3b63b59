/*
 * Judges the camel race and ends the match. Each frame LateUpdate has ComprobarLlegada look at
 * both camels, reached through their launchers, and settle on a winner or a draw. A winner goes
 * through TerminarPartida, which writes score, message and colour before Terminar; a draw is
 * closed on the spot. Both paths leave their result in ganador_, which DumpSection reports beside
 * the state of each launcher and camel.
 */
#include "games/camels/ctrl_game_camellos.hpp"

#include <cmath>
#include <string>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/text.hpp"
#include "frame/ui_kit.hpp"
#include "games/camels/camels_look.hpp"
#include "games/camels/ctrl_bola_camellos.hpp"
#include "games/camels/ctrl_camello.hpp"
#include "games/camels/ctrl_lanzador_camellos.hpp"
#include "match/banner.hpp"

namespace duo {

namespace {
constexpr float kMismaFraccion = 1e-5f;  // shares of a frame closer than this count as the same
}  // namespace

Ctrl_LanzadorCamellos* Ctrl_GameCamellos::lanzador(int iJugador) const {
    return (iJugador == 2 ? camello2 : camello1).get();
}

// Null when the launcher is unset or has no camel, so callers test the answer before they use it.
Ctrl_Camello* Ctrl_GameCamellos::camello(int iJugador) const {
    const Ctrl_LanzadorCamellos* launcher = lanzador(iJugador);
    return launcher ? launcher->camello.get() : nullptr;
}

void Ctrl_GameCamellos::IniciarJuego() {
    if (Ctrl_LanzadorCamellos* top = camello2.get(); top && solo()) top->controlCPU = true;
}

void Ctrl_GameCamellos::LateUpdate() {
    if (iniciado()) ComprobarLlegada();
}

void Ctrl_GameCamellos::ComprobarLlegada() {
    const Ctrl_Camello* abajo = camello(1);
    const Ctrl_Camello* arriba = camello(2);
    const bool llegaAbajo = abajo && abajo->llegado();
    const bool llegaArriba = arriba && arriba->llegado();
    if (!llegaAbajo && !llegaArriba) return;
    if (llegaAbajo != llegaArriba) {
        TerminarPartida(llegaAbajo ? 1 : 2);
        return;
    }
    // Both camels have arrived here, which is only possible with both pointers set, so neither
    // needs another null test.
    const float diferencia = abajo->fraccionLlegada() - arriba->fraccionLlegada();
    // Shares of 0.40 and 0.70 differ by -0.30, so player 1 wins. Shares of 0.500000 and 0.500004
    // differ by less than kMismaFraccion and pass on to the comparison of tCompleto.
    if (std::abs(diferencia) > kMismaFraccion) {
        TerminarPartida(diferencia < 0 ? 1 : 2);
    } else if (abajo->tCompleto() != arriba->tCompleto()) {
        TerminarPartida(abajo->tCompleto() < arriba->tCompleto() ? 1 : 2);
    } else {
        engine::Log::Info("Camellos: llegada a la vez, empate");
        DetenerMusica(true);
        // A draw touches no score here; -1 keeps it apart from the 0 of a race still running.
        ganador_ = -1;
        if (aviso) aviso->ShowKey("camellos_meta", palette::kInk);
        Terminar(Desenlace::Empate);
    }
}

void Ctrl_GameCamellos::TerminarPartida(int iGanador) {
    DetenerMusica(true);
    // A repeated call may stop the music again but goes no further, so the first winner and score
    // stand.
    if (terminado()) return;
    engine::Log::Info("Camellos: gana el jugador ", iGanador);
    // Anything other than 1 counts as player 2, here and in both SetPuntos calls, so the three
    // always agree.
    ganador_ = iGanador == 1 ? 1 : 2;
    SetPuntos(Side::Top, iGanador != 1 ? 1 : 0);
    SetPuntos(Side::Bottom, iGanador == 1 ? 1 : 0);
    if (aviso) aviso->ShowKey("camellos_meta", camellos::look::DeLado(ganador_));
    Terminar();
}

void Ctrl_GameCamellos::MostrarGanancia(int iJugador, glm::vec3 en, int puntos) {
    engine::GameObject* hud = goHud.get();
    const engine::Camera* camera = engine::Camera::main();
    if (!hud || !pfGanancia || !camera) return;
    engine::GameObject& ganancia = engine::Instantiate(pfGanancia, &hud->transform());
    // The screen point is used directly as a local position under the HUD with its depth dropped,
    // so the label lands over the hole only while the HUD's local units match screen units.
    ganancia.transform().SetLocalPosition(glm::vec3(glm::vec2(camera->WorldToScreenPoint(en)), 0));
    // In Solo nobody reads from the top side, so the computer's gains stay upright for the bottom
    // player.
    if (iJugador == 2 && !solo()) ui::FaceTop(ganancia);
    if (auto* text = ganancia.GetComponentInChildren<engine::Text>()) {
        text->text = std::to_string(puntos);
        text->text.insert(0, 1, '+');
        text->color = camellos::look::DePuntos(puntos);
    }
    engine::Destroy(ganancia, tVidaGanancia);
}

int Ctrl_GameCamellos::bolasEnJuego() const {
    if (!goPelotas) return 0;
    int bolas = 0;
    for (const engine::Transform* child : goPelotas->transform().children())
        if (child->gameObject().activeSelf()) ++bolas;
    return bolas;
}

// Adds the race to the base dump under keys such as camelBottom and launcherTop; a missing
// launcher or camel leaves its key out.
nlohmann::json Ctrl_GameCamellos::DumpSection() const {
    nlohmann::json dump = MatchController::DumpSection();
    for (int iJugador : {1, 2}) {
        const std::string lado = iJugador == 1 ? "Bottom" : "Top";
        if (const Ctrl_Camello* camel = camello(iJugador))
            dump["camel" + lado] = {{"earned", camel->puntosActObj},
                                    {"walked", camel->puntosAct},
                                    {"finish", camel->puntosMax},
                                    {"arrived", camel->llegado()}};
        if (const Ctrl_LanzadorCamellos* launcher = lanzador(iJugador))
            dump["launcher" + lado] = {
                {"balls", launcher->numTiros}, {"angle", launcher->angulo}, {"cpu", launcher->controlCPU}};
    }
    dump["ballsInPlay"] = bolasEnJuego();
    dump["winner"] = ganador_;
    return dump;
}

}  // namespace duo
