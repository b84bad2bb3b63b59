/*
 * Fills in the end window and runs it once shown. SetResultado stores and writes the points
 * beforehand; Start then takes the winner from Ganador once and spreads it to the figures, crowns,
 * analytics and championship record, so desenlace and the points must be set by then. A coroutine
 * brings in the buttons, whose handlers load the menu, reload the match or move the championship
 * on.
 */
#include "match/ctrl_ventana_fin_juego.hpp"

#include "frame/scene_names.hpp"
#include "frame/game_manager.hpp"
#include "audio/audio_manager.hpp"
#include "engine/anim/animator.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "match/ctrl_progreso_torneo.hpp"
#include "services/analytics_manager.hpp"

namespace duo {
namespace {

// This helper and the two after it skip an empty reference, so a window may be built without some
// labels, panels or figures.
void Show(const engine::Ref<engine::Text>& label, int value) {
    if (engine::Text* text = label.get()) text->text = std::to_string(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.get()) o->SetActive(active);
}

void Trigger(const engine::Ref<engine::Animator>& animator, const char* trigger) {
    if (engine::Animator* a = animator.get()) a->SetTrigger(trigger);
}

}  // namespace

// The top side's points come before the bottom side's: a call ending in 5, 3 means top 5, bottom
// 3.
void Ctrl_VentanaFinJuego::SetResultado(const std::string& sJuego, const engine::SpriteRef& simgJuego, int puntos2,
                                        int puntos1) {
    puntosP1 = puntos1;
    puntosP2 = puntos2;
    for (const auto* label : {&txtPuntos1, &txtPuntos1_1, &txtPuntos1_2, &txtPuntos2_1_mid}) Show(*label, puntos1);
    for (const auto* label : {&txtPuntos2, &txtPuntos2_1, &txtPuntos2_2, &txtPuntos2_2_mid}) Show(*label, puntos2);
    if (engine::Text* title = txtTitulo.get()) title->text = GameManager::Instance->GetTraduccion(sJuego);
    if (engine::Image* icon = imgJuego.get()) icon->sprite = simgJuego;
}

// A named desenlace settles it whatever the points: GanaAbajo at 2 to 2 gives Bottom. PorPuntos
// leaves the switch to compare them, where the strict > turns 2 to 2 into Top.
std::optional<Side> Ctrl_VentanaFinJuego::Ganador() const {
    switch (desenlace) {
        case Desenlace::GanaAbajo: return Side::Bottom;
        case Desenlace::GanaArriba: return Side::Top;
        case Desenlace::Empate: return std::nullopt;
        case Desenlace::PorPuntos: break;
    }
    return puntosP1 > puntosP2 ? Side::Bottom : Side::Top;
}

void Ctrl_VentanaFinJuego::Start() {
    GameManager& manager = *GameManager::Instance;
    const bool solo = manager.modoJuegoAct == ModoJuego::Solo;
    const std::optional<Side> ganador = Ganador();
    // Each player's own result: "win", "lose" or "draw".
    const auto resultado = [&ganador](Side side) { return !ganador ? "draw" : *ganador == side ? "win" : "lose"; };
    // Against the computer the bottom side is the human, so this result goes to analytics and to
    // the middle figure.
    const char* result = resultado(Side::Bottom);

    SetActive(pDosJugadores, !solo);
    SetActive(pUnJugador, solo);
    if (solo) {
        SetActive(goSeparador, false);
        if (AnalyticsManager* analytics = AnalyticsManager::Instance) {
            analytics->SendEvent("players_2", "vs_cpu", result);
            analytics->SendEvent("players_2", JuegoName(manager.juegoAct), result);
        }
    }
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(audioFin, 1, true);

    if (solo) {
        Trigger(animPlayerMiddle, result);
        Trigger(animPlayerCpu, resultado(Side::Top));
    } else {
        Trigger(animPlayerTop, resultado(Side::Top));
        Trigger(animPlayerBot, result);
    }
    // An empty ganador equals neither side, so a draw turns both crowns off.
    if (imgCorona1) imgCorona1->gameObject().SetActive(ganador == Side::Bottom);
    if (imgCorona2) imgCorona2->gameObject().SetActive(ganador == Side::Top);

    // A draw is recorded with its own value, which lets the progress marks tell it from a round
    // not played.
    if (manager.modoCampeonato) manager.AnotarRondaCampeonato(ganador ? PlayerNumber(*ganador) : GameManager::kRondaEmpatada);

    StartCoroutine(EsperarYOPciones());

    if (manager.modoCampeonato) {
        SetActive(pCampeonato, true);
        // Painted after the round is recorded, so the round just played shows in its winner's colour.
        if (Ctrl_ProgresoTorneo* progreso = progresoTorneo.get()) progreso->Iniciar();
        // These two labels held this match's points since SetResultado; in a championship the
        // totals replace them, while the other labels keep the match's score.
        Show(txtPuntos1, manager.puntosChampP1);
        Show(txtPuntos2, manager.puntosChampP2);
        SetActive(pBotTorneo, true);
        SetActive(pBotLibre, false);
    } else {
        SetActive(pCampeonato, false);
        SetActive(pBotTorneo, false);
        SetActive(pBotLibre, true);
    }
}

// buttonsShown_ turns true when the animation is triggered, not when it ends.
engine::Co Ctrl_VentanaFinJuego::EsperarYOPciones() {
    co_await engine::WaitForSecondsRealtime(4);
    Trigger(animVentana, "opciones");
    buttonsShown_ = true;
}

void Ctrl_VentanaFinJuego::ClickHome() { engine::SceneManager::LoadScene(kMenuScene); }

void Ctrl_VentanaFinJuego::CLickRestart() { engine::SceneManager::ReloadActiveScene(); }

// A false from SiguienteRondaCampeonato leaves the button live for another tap; a true makes later
// taps do nothing.
void Ctrl_VentanaFinJuego::NextChampGame() {
    // Both players may tap it in one frame: the championship moves on once.
    if (!siguienteRonda_) siguienteRonda_ = GameManager::Instance->SiguienteRondaCampeonato();
}

// The winner is worked out anew on each dump, so it doesn't depend on Start having run.
nlohmann::json Ctrl_VentanaFinJuego::DumpSection() const {
    const std::optional<Side> ganador = Ganador();
    return {{"puntosP1", puntosP1},
            {"puntosP2", puntosP2},
            {"crown", ganador ? PlayerNumber(*ganador) : 0},  // 0: a draw
            {"draw", !ganador.has_value()},
            {"buttonsShown", buttonsShown_}};
}

}  // namespace duo
