#pragma once
// Ctrl_GameSlingPuck: the sling-puck match. Side 1 is the bottom player (the floor "rojo"), side 2 the top
// player (the floor "azul", the computer's in Solo). A disc counts for the side whose opponent's half it
// lies in, so each player slings the discs of their own half through the gap: a player wins with
// puntosVictoria (10) discs counted for them, at once, or with more than the other when the clock
// (fTiempoMax, 90 s) runs out. The base's bottom points are side 1's count, its top points side 2's. No
// tune; the end stops the music with a fade.
//
// Every frame of play, in this order: each disc reads its side from its centre (a change bursts the
// gap's effects and plays the side-change sound), the counts are taken and shown, and a side with
// puntosVictoria discs wins; then touches that begin take discs, and the clock runs down. A touch takes
// the nearest disc under the finger, within kHolguraToque of its edge, of the finger's own half: the
// half the touch went down in (against the centre line), in both modes; in Solo touches in the top half
// take nothing.
//
// Choices, and why:
// - Extra time: at 00:00 with the counts level, play goes on for at most fTiempoProrroga (20 s), shown
//   on the clocks in gold under an "Extra time!" banner; the first side change that breaks the tie wins.
//   Still level at its end, the match is a declared draw. Without the cap two players who stop playing
//   at a tie hold the match for good.
// - The clocks show whole seconds rounded up, so 00:00 shows only once the time is out, and turn gold
//   for the last kAvisoTiempo seconds.
// - At the end every disc stops where it is and every aim ends, so nothing moves or counts after it.
// - A disc found off the board (squeezed through the rail) goes back to its start point at rest.
// - The hit sound plays at most once every kIntervaloGolpe seconds: a disc driven into a crowd makes one
//   clack, not a rattle.
// - With fewer discs than puntosVictoria on the board (a scene built wrongly), all of them win.
#include <array>
#include <glm/glm.hpp>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Banner;
class Ctrl_DiscoSlingPuck;
class Ctrl_IASlingPuck;

class Ctrl_GameSlingPuck : public MatchController {
public:
    static constexpr float kHolguraToque = 0.3f;     // world units beyond a disc's edge that still take it
    static constexpr float kIntervaloGolpe = 0.06f;  // seconds
    static constexpr float kAvisoTiempo = 10;        // seconds left when the clocks turn gold

    float fTiempoMax = 90;
    float fTiempoProrroga = 20;
    int puntosVictoria = 10;
    std::vector<engine::Ref<engine::Text>> lTxtTiempo;
    std::vector<engine::Ref<engine::GameObject>> lPartGol;
    std::vector<engine::Ref<Ctrl_DiscoSlingPuck>> lDiscos;
    engine::Ref<engine::GameObject> imgCentro;
    engine::Ref<Ctrl_IASlingPuck> ia;
    engine::Ref<Banner> aviso;
    engine::AudioClipRef audioGol, audioGolpe, audioTirar, audioProrroga;
    glm::vec2 limites{4.9f, 9.2f};  // half the board: a disc's centre beyond it is off the board

    Juego juego() const override { return Juego::Slingpuck; }

    // A disc changed sides.
    void Gol();
    // A disc hit something.
    void SonidoGolpe();
    void SonidoTirar();
    // Side 1's and side 2's counts (the bottom player's, the top player's).
    std::array<int, 2> ObtPuntosJugadores() const;

    float fTiempoAct() const { return tiempoAct_; }
    bool enProrroga() const { return prorroga_; }
    // Seconds of extra time left, while it runs.
    float fProrrogaAct() const { return prorrogaAct_; }
    bool p2CPU() const { return p2CPU_; }

    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    void TomarDiscos();
    Ctrl_DiscoSlingPuck* DiscoBajo(glm::vec2 screenPoint, Side lado) const;
    void ActualizarLados();
    void ActualizarPuntos();
    // The clock runs down, and at 00:00 the match ends or its extra time runs.
    void ActualizarReloj();
    // The clocks show the time left, or the extra time.
    void ActualizarTiempo();
    void MostrarTiempo(float segundos, bool dorado);
    void TerminarPartida(bool empate);

    float tiempoAct_ = 90;
    bool prorroga_ = false;
    float prorrogaAct_ = 0;
    bool p2CPU_ = false;
    float tUltimoGolpe_ = -1;
};

}  // namespace duo
