#pragma once
// Ctrl_GamePingPong: the Ping-pong match. The ball is always at, or flying to, one of the four posPelota
// places; lPelotas[k] is the ball object standing at place k, whose animator flies the ball from there.
// A stroke that meets the ball (Ctrl_PalaPingPong::GolpeMomento) hands the ball to the object at the
// striker's place and fires its "cruzada" or "recta" flight at the rally's speed; a flight that nobody
// returns ends in PelotaFuera, the point for the striker, who serves the next ball 1 s later. First to
// puntosMax wins. Player 1 is the top side (the CPU in Solo), player 2 the bottom side; the points go to
// the end window and the state dump as the top and the bottom side's points.
//
// Choices:
// - The first serve is set up in Preparar, so the ball waits at the server's side during the countdown
//   (and behind the tutorial, when that shows first).
// - Against the CPU the top buttons are hidden from the start, not only once play begins: they would
//   invite nobody during the countdown.
// - A human who must serve sees txtSaque on their side while play runs and the countdown has gone; in a
//   fresh match nothing else tells a player that the game waits for them.
// - goParticulaGolpe's hide is restarted by every stroke, so a quick stroke never cuts the next effect
//   short.
#include <array>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "games/pingpong/pos_pelota.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace duo {

class Ctrl_PalaPingPong;

class Ctrl_GamePingPong : public MatchController {
public:
    std::array<engine::Ref<engine::GameObject>, kNumPosPelota> lPelotas;
    engine::Ref<engine::GameObject> goPelotaAct;
    engine::Ref<engine::GameObject> goPelotaSig;
    posPelota posPelotaAct = posPelota::arribaIzq;
    engine::Ref<Ctrl_PalaPingPong> palaArriba;
    engine::Ref<Ctrl_PalaPingPong> palaAbajo;
    int puntosMax = 5;
    float fVel = 1;
    // A serve not played in this many seconds of play goes by itself: a server who never served would
    // hold the match forever.
    float tSaqueAutomatico = 5;
    engine::AudioClipRef audio_golpePelota;
    engine::AudioClipRef audio_botePelota;
    engine::Ref<engine::GameObject> goParticulaGolpe;
    // "Your serve" for each end: [0] the top player's, [1] the bottom player's.
    std::array<engine::Ref<engine::GameObject>, 2> txtSaque;

    void IniciarPelota(int iJugador);
    void GolpearPelota();
    void MomentoActivar();
    void PelotaFuera();
    void SonidoBote();
    void TerminarPartida(int iGanador);

    bool saquePendiente() const { return saque; }

    Juego juego() const override { return Juego::PingPong; }

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    engine::Co EsperarYSaqueCPU();
    engine::Co GolpeoCPU();
    engine::Co EsperarOcultarPart();
    engine::Co EsperarSaque(int iJugSaca);
    void ActualizarAvisoSaque();
    void ComprobarSaqueAutomatico();
    posPelota PosicionDe(const engine::Ref<engine::GameObject>& pelota) const;

    bool saque = false;
    float tSinSacar = 0;
    engine::CoroutineId ocultarPart_;
};

}  // namespace duo
