#pragma once
// Ctrl_GamePinball: the pinball match. Player 1 is the top player (the computer in Solo), player 2 the
// bottom one (their points are the base's top and bottom points); goal 1 is player 1's goal. A ball in
// a player's goal scores for the other player and leaves the table; 1.5 s of play later the player who
// conceded serves, with no countdown: the ball drops from the server's serve point onto the server's
// own flipper. Once a player has puntosMax (5) points, that wait ends the match instead, and the end
// window opens at once (tEsperaFin 0: the wait has passed). No tune.
//
// Lifecycle: Preparar shows 0 to 0 and takes the ball off the table; the countdown's end
// (IniciarJuego) serves from a side drawn at random. At every serve the obstacle on the centre line
// is the bumper when the points so far add up to an even number, the cannon when odd.
//
// Choices:
// - A ball that rests (slower than kVelQuieta) for tQuietaMax seconds of play, or stays in one half for
//   tMitadMax seconds, is taken from that half and served by the other player, with no point; so is a
//   ball that leaves the table. Without this a ball cradled on a raised flipper, or one left resting in
//   the crook of a guide, holds the match for good. While the cannon holds the ball neither clock runs.
// - A banner shows "Goal!" in the scorer's colour, and the new-serve message, to each human player.
#include <glm/glm.hpp>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Banner;
class Ctrl_PinballBarra;
class Ctrl_PinballBola;
class Ctrl_PinballBumper;

class Ctrl_GamePinball : public MatchController {
public:
    static constexpr float kVelQuieta = 0.4f;  // units a second: slower than this, the ball is at rest
    static constexpr float kEsperaSaque = 1.5f;

    engine::Ref<Ctrl_PinballBola> bola;
    engine::Ref<engine::GameObject> goPosIniP1, goPosIniP2;
    engine::Ref<Ctrl_PinballBumper> goBumper, goCanon;
    engine::Ref<Ctrl_PinballBarra> barras[4];
    engine::AudioClipRef audioGol, audioBumper, audioPalanca, audioSaque;
    engine::Ref<Banner> aviso;
    int puntosMax = 5;
    float tQuietaMax = 3;
    float tMitadMax = 10;

    void ReiniciarBola(int iJugadorSaca);
    void AddPunto(int iJugador);
    void BolaFuera();
    void SonidoBarra();
    void SonidoBumper();
    // The match runs and the ball is on the table: flippers answer only now.
    bool BolaEnJuego() const;
    // The obstacle shown: the cannon or the bumper.
    const Ctrl_PinballBumper* Obstaculo() const;

    Juego juego() const override { return Juego::Pinball; }
    nlohmann::json DumpSection() const override;

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    engine::Co EsperarYReiniciarBola(int iJug);
    // The ball is taken from the half it is in, with no point, and the other player serves.
    void CambioSaque(const char* motivo);

    float tQuieta = 0;
    float tMitad = 0;
    float mitad = 0;  // the half the clocks run for; 0 until the ball is served
};

}  // namespace duo
