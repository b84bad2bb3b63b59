#pragma once
// Ctrl_GameHockey: the air-hockey match. Side 1 is the top half (the computer's in Solo), side 2 the
// bottom half; goal 1 is side 1's own goal. A goal scores for the other side and takes the puck off the
// table; 1 s of real time later the side that conceded serves from its serve point after a full
// countdown, or, once a side has numGoles goals, the match ends and the end window opens 1.5 s later.
// No time limit, no music.
//
// Lifecycle: Preparar places mallets and puck for a serve by a side drawn at random and takes the puck off
// the table; each countdown's end (IniciarJuego) puts the puck back and holds play still until
// EsperarYInicio lets the mallets go 0.5 s of real time later (after the pause window, if it is open).
//
// Choices:
// - Possession limit: a puck that stays in one half for tPosesionMax seconds of play is taken from that
//   side and served by the other, as a goal would be but with no point. Without it a player who leaves a
//   resting puck alone stalls the match for good (the computer guards its goal while the puck is in the
//   other half). 7 s leaves a player all the time to line up a shot.
// - The hit sound plays at most once per kIntervaloGolpe (0.5 s) of scaled time, strictly: a collision
//   exactly that long after the last sound stays silent. Times within a tenth of a millisecond count as
//   equal (the engine's waits allow for rounding in the same way), so sums of frame times that land on
//   0.5 s count as 0.5 s.
// - A banner shows "Goal!" in the scorer's colour, and the possession message, to each human player.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Banner;
class Ctrl_HockeyPlayer;
class Ctrl_HockeyPuck;

class Ctrl_GameHockey : public MatchController {
public:
    static constexpr float kIntervaloGolpe = 0.5f;

    engine::Ref<Ctrl_HockeyPlayer> player1, player2;
    engine::Ref<Ctrl_HockeyPuck> puck;
    engine::Ref<engine::GameObject> posIni1, posIni2;
    engine::Ref<engine::GameObject> imgCentro;  // the centre-line marker, for the possession limit
    engine::AudioClipRef audioGolpe, audioGol, audioInicio, audioCambio;
    engine::Ref<Banner> aviso;
    int numGoles = 5;
    float tPosesionMax = 7;

    void Gol(int iPorteria);
    void SonidoHolpe();
    void FueraCampo();
    void Reiniciar(int saque, bool primero);

    Juego juego() const override { return Juego::Hockey; }

protected:
    void Preparar() override;
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    engine::Co EsperarYInicio();
    engine::Co EsperarReiniciar(int index);
    // The side whose half the puck is in (the centre line counts as side 1's).
    int LadoDelDisco() const;
    void CambioPosesion(int lado);

    float tUltimoGolpe = -1;
    int ladoPosesion = 0;  // 0 until play starts
    float tPosesion = 0;
};

}  // namespace duo
