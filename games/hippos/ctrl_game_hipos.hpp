#pragma once
// Ctrl_GameHipos: the Hippos match. Two hippos face each other across a pool into which two launchers
// keep rolling balls; a player taps their half of the screen to make their hippo bite, and the balls
// caught in its open mouth add their value to its score (1, 2, or -1 for a black ball). The first hippo
// to reach puntosGanar (100) wins; the end window opens 1.5 s later. Side 1 (hipo1) is the top hippo, the
// computer's in Solo; side 2 (hipo2) the bottom one. No time limit; the tune loops from the tutorial's
// close to the end.
//
// The balls on the table (lPelotas) are at most maxPelotas, of which at most maxNegros black (contNegros).
//
// Choices, and why:
// - A ball leaves lPelotas whenever it leaves the game: eaten, gone off the table, or destroyed any other
//   way (QuitarPelota, from the ball's OnDestroy too), and contNegros follows. Counting only eaten balls,
//   balls that escaped would have filled the cap for good: the launchers would stop and nobody could
//   score again.
// - Only live balls are pushed (EmpujarPelotas skips any that is gone), and not once the match is over:
//   after the end nothing scores, spawns or moves on its own.
// - The end window shows the points the players saw (the winner's 100 or more against the other's),
//   not a bare 1 to 0; the crown goes to the same side either way.
// - The R key shakes the table, as a bite's end does; it is a developer key, in debug builds only and
//   only while play runs.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_Hipo;
class Ctrl_PelotaHipo;

class Ctrl_GameHipos : public MatchController {
public:
    std::vector<engine::Ref<Ctrl_PelotaHipo>> lPelotas;
    int maxPelotas = 20;
    int maxNegros = 4;
    int contNegros = 0;
    int puntosGanar = 100;
    engine::Ref<Ctrl_Hipo> hipo1, hipo2;
    engine::AudioClipRef audio1Puntos, audio2Puntos, audioNPuntos;
    engine::PrefabRef pfPuntos;                // the floating score label
    engine::Ref<engine::GameObject> goPuntos;  // the HUD node the labels float on

    // A launcher's new ball joins the table.
    void AddPelota(Ctrl_PelotaHipo& pelota);
    // A ball leaves the game (eaten or gone): out of the list, and out of the black count if it is black.
    // Once per ball: later calls for it change nothing.
    void QuitarPelota(const Ctrl_PelotaHipo& pelota);
    int numPelotas() const;
    // A launcher may make a ball now.
    bool HayHueco() const { return numPelotas() < maxPelotas; }
    // A new ball may turn black.
    bool NegraPermitida() const { return contNegros < maxNegros; }
    // Every ball on the table gets a random push.
    void EmpujarPelotas();
    // Hippo iGanador (1: the top one) has reached the target.
    void TerminarPartida(int iGanador);

    Ctrl_Hipo* hipo(int iJugador) const;

    Juego juego() const override { return Juego::Hipopotamos; }
    nlohmann::json DumpSection() const override;

protected:
    void IniciarJuego() override;
    void ActualizarPartida() override;

private:
    bool cpuEnMarcha = false;
};

}  // namespace duo
