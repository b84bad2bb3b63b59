#pragma once
// Ctrl_VentanaFinJuego: the window that closes every match. SetResultado writes the game, its icon and
// the points while the window is still hidden; when it first shows, it reports a match against the
// computer to analytics, plays the end sound, crowns the winner (equal points go to the top player, unless
// the game's desenlace names the winner or calls a draw), keeps the championship's books, and 4 s of real
// time later (even at time scale 0) brings in its buttons. The bottom player is player 1 (puntosP1,
// crown 1), the top player player 2.
//
// A draw (Desenlace::Empate) crowns nobody, shows the draw figure to both players, reports "draw"
// against the computer, and in a championship gives the round to neither side (its entry stays 0).
#include <optional>
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/platform/state_dump.hpp"
#include "engine/ui/sprite.hpp"
#include "match/desenlace.hpp"
#include "match/sides.hpp"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_ProgresoTorneo;

class Ctrl_VentanaFinJuego : public engine::Component, public engine::StateDumpSection {
public:
    engine::Ref<engine::Text> txtTitulo;
    engine::Ref<engine::Image> imgJuego;
    engine::Ref<engine::Text> txtPuntos1, txtPuntos2;
    engine::Ref<engine::Text> txtPuntos1_1, txtPuntos2_1, txtPuntos2_1_mid;
    engine::Ref<engine::Text> txtPuntos1_2, txtPuntos2_2, txtPuntos2_2_mid;
    engine::Ref<engine::Animator> animPlayerTop, animPlayerBot, animPlayerMiddle;
    engine::Ref<engine::Animator> animPlayerCpu;  // the computer's figure, against a single human
    engine::AudioClipRef audioFin;
    int puntosP1 = 1;
    int puntosP2 = 0;
    Desenlace desenlace = Desenlace::PorPuntos;  // set with the result, before the window shows
    engine::Ref<engine::Image> imgCorona1, imgCorona2;
    engine::Ref<engine::GameObject> pCampeonato;
    engine::Ref<Ctrl_ProgresoTorneo> progresoTorneo;
    engine::Ref<engine::GameObject> pBotLibre;
    engine::Ref<engine::GameObject> pBotTorneo;
    engine::Ref<engine::GameObject> goSeparador;
    // The layouts: two halves facing their players, or one panel against the computer.
    engine::Ref<engine::GameObject> pDosJugadores;
    engine::Ref<engine::GameObject> pUnJugador;
    engine::Ref<engine::Animator> animVentana;

    void SetResultado(const std::string& sJuego, const engine::SpriteRef& simgJuego, int puntos2, int puntos1);
    void ClickHome();
    void CLickRestart();
    void NextChampGame();
    bool buttonsShown() const { return buttonsShown_; }

    std::string DumpSectionName() const override { return "endWindow"; }
    nlohmann::json DumpSection() const override;

protected:
    void Start() override;

private:
    engine::Co EsperarYOPciones();
    // The winner's side, or none for a draw.
    std::optional<Side> Ganador() const;
    bool buttonsShown_ = false;
    bool siguienteRonda_ = false;  // the next round is on its way
};

}  // namespace duo
