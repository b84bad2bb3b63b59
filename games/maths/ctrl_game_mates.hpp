#pragma once
// Ctrl_GameMates: the maths duel. Player 1 is the bottom side (red-orange), player 2 the top side (blue,
// the computer's in Solo). Each round one statement shows on both boards; a player who thinks it is
// true presses their button. The first press closes the round: on a true statement the presser scores,
// on a false one the other player does. Nobody pressing within tPregunta seconds closes it with no
// point. The first to numPuntos points wins. No time limit; the tune loops.
//
// One round, in scaled time (a pause holds it all):
//   tEsperaRonda     the boards are empty, then the statement opens: presses count only now
//   up to tPregunta  the time bar runs down; a press, or the end of the time, closes the statement
//   time out:        the statement hides; tTrasTiempo later the next round starts
//   a press:         the presser's marker lights; tJuicio later the statement gives way to the verdict
//                    and the point goes on its way: the boards and each side's marker show who won it;
//                    tMostrarResultado later the score board counts it and the markers clear;
//                    tEntreRondas later the next round starts.
// At numPuntos the match ends on the verdict, with the score board showing the final points.
//
// Choices, and why:
// - One coroutine runs every round of the match, so a second round loop can never start, and the phase
//   of the match framework is the round's: Playing while a statement is open, BetweenPoints otherwise.
//   A pause returns to the phase it interrupted, so resuming between rounds opens nothing.
// - A press is judged on the truth of the statement it was made on, taken at the press.
// - The buttons are interactable only while a statement is open, so a button that looks ready takes
//   the press. A press counts when the finger touches the button: in a race the touch is the answer.
// - The score board is written just before the end of the match, so it shows the points the end window
//   shows (between rounds it still counts a point tMostrarResultado after the verdict).
// - The computer turn of each statement belongs to it: a press that comes once the statement has closed
//   (or after a pause the turn waited through) goes to no other statement.
#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "engine/ui/sprite.hpp"
#include "match/match_controller.hpp"

namespace engine {
class Animator;
class Button;
class GameObject;
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace duo {

// The four pictures of a board.
enum class EstadoPizarra { Neutral = 0, PulsadoP1 = 1, PulsadoP2 = 2, Punto = 3 };

class Ctrl_GameMates : public MatchController {
public:
    // Per player, index 0 is player 1 (the bottom side), index 1 player 2 (the top side).
    std::array<engine::Ref<engine::Text>, 2> lTxtEjercicio;      // the statement, once on each board
    std::array<engine::Ref<engine::Animator>, 2> lAnimEjercicio;  // each with the trigger "ocultar"
    std::array<engine::Ref<engine::RawImage>, 2> lImgsPizarra;
    std::array<engine::SpriteRef, 4> lSprites;  // by EstadoPizarra
    std::array<engine::Ref<engine::GameObject>, 2> lAciertos, lFallos;  // a point won, a point lost
    std::array<engine::Ref<engine::GameObject>, 2> lPulsados;           // who pressed
    std::array<engine::Ref<engine::GameObject>, 2> lDestellos;          // a flash over the scorer's half
    engine::Ref<engine::GameObject> goAcierto, goFallo;  // the verdict: the statement was true, false
    engine::Ref<engine::Text> txtPuntosRojos, txtPuntosAzules;
    std::array<std::vector<engine::Ref<engine::Image>>, 2> lFichas;  // the score board's pips
    engine::Color colorFichaVacia;
    engine::Ref<engine::Image> imgTiempo;  // the time bar, full width while a statement is new
    float anchoTiempo = 760;
    engine::Ref<engine::Button> botP1, botP2;
    engine::AudioClipRef audio_nuevaRonda, audio_pulsado, audio_acierto, audio_fallo;

    int numPuntos = 5;
    float tEsperaRonda = 0.5f;
    float tPregunta = 5;
    float tTrasTiempo = 1;
    float tJuicio = 2.2f;
    float tMostrarResultado = 1;
    float tEntreRondas = 2.5f;
    // The computer: of true statements it presses all but probNoPulsaCorrecto percent, of false ones
    // probPulsaFalso percent, tCpuMin plus 0 to numPasosCpu - 1 steps of tPasoCpu seconds after the
    // statement shows (1.0 to 3.4 s).
    int probNoPulsaCorrecto = 16;
    int probPulsaFalso = 20;
    float tCpuMin = 1;
    float tPasoCpu = 0.1f;
    int numPasosCpu = 25;

    // What the round shows.
    std::string sEjercicio;
    bool ejercicioCorrecto = false;
    bool modoCPU = false;

    Juego juego() const override { return Juego::Mates; }

    // The buttons: botP1 passes 1, botP2 passes 2.
    void ClickEjercicio(int iJugador);
    // A press by player iJugador (1 bottom, 2 top); `cpu` when the computer presses. Counts only while a
    // statement is open, and player 2's only from the computer in Solo.
    void ClickEjercicioCorrecto(int iJugador, bool cpu);
    // Ends the match once a side has numPuntos points, with the score board up to date.
    bool ComprobarFinPartida();
    // Writes both sides' points into the score board.
    void ActualizarPuntos();

    bool ejercicioAbierto() const { return abierto_; }
    int numRonda() const { return ronda_; }
    // Seconds left to press the open statement; 0 when none is open.
    float tiempoRestante() const;

    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    engine::Co Rondas();
    // Opens the next statement tEsperaRonda after it starts, and ends when a press closes it, or tTrasTiempo
    // after it timed out.
    engine::Co IniciarRonda();
    engine::Co TurnoCPU(int ronda);
    engine::Co SecuenciaResultado(int iJugador, bool acierto);
    engine::Co EsperarPasarRonda();

    // The time bar: as long as the time left to press, hidden while no statement is open.
    void ActualizarTiempo();
    void MostrarPizarras(EstadoPizarra abajo, EstadoPizarra arriba);
    void Botones(bool interactuables);
    void Ocultar(const std::array<engine::Ref<engine::GameObject>, 2>& marcas);

    bool rondas_ = false;     // the round loop has started
    bool abierto_ = false;    // a statement is open
    int ronda_ = 0;           // statements shown so far
    int pulsador_ = 0;        // who pressed the open statement: 0 nobody yet, 1 or 2
    bool aciertoPulsado_ = false;
    float tApertura_ = 0;     // scaled time the statement opened at
};

}  // namespace duo
