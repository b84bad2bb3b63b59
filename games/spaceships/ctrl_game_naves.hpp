#pragma once
// Ctrl_GameNaves: the Space ships match. Two ships stand still, ship 1 in the upper half (the computer's
// in Solo), ship 2 in the lower one. From the countdown's end, asteroids fly out of the spawn point midway
// between them in waves of pairs, one of each pair aimed at each ship, at the same speed and size. The
// first ship whose energy falls below 0 explodes and its player loses (NaveDestruida); the end window
// opens 1.5 s later. No time limit, no music.
//
// A wave (CrearRondaAsteroides), the first one at the countdown's end:
//   1. numMaxAsteroides = min(4, rondaAct div 3 + 1); numAsteroides is 1 to numMaxAsteroides pairs.
//   2. One speed for the wave, 2 to 5 times acelerador, and one gap g of 0.25 to 0.5 s between pairs.
//   3. Pair i flies g x i seconds later (EsperarYCrearAsteroide).
//   4. 1.5 + g x numAsteroides seconds later the next wave comes (EsperarYCrearRondaAsteroides), and
//      acelerador grows by 1 %.
//
// Choices, and why:
// - Waves wait in scaled time and stop with the match: a pause holds them (in real time a long pause
//   let the waves pile up at the spawn point and flood the ships on resume), and after the end nothing
//   is made.
// - acelerador stops growing at aceleradorMax (3, reached at about the 112th wave): faster asteroids
//   would cross a ship's circle between two physics steps unseen, and the match could never end.
// - A match always ends: a ship's energy only ever falls (the shield burns it, hits cost it), and even
//   two players who never miss an asteroid must spend some of it on each one.
#include "engine/audio/audio_clip.hpp"
#include "engine/core/prefab.hpp"
#include "engine/core/ref.hpp"
#include "match/match_controller.hpp"

namespace engine {
class GameObject;
}

namespace duo {

class Ctrl_Nave;

class Ctrl_GameNaves : public MatchController {
public:
    engine::PrefabRef goAsteroide;
    engine::Ref<engine::GameObject> posAsteroides;
    engine::Ref<engine::GameObject> nave1, nave2;
    engine::Ref<engine::GameObject> goNodo3D;
    int rondaAct = 1;
    float acelerador = 1;
    float aceleradorMax = 3;
    int numAsteroides = 0;
    int numMaxAsteroides = 0;
    engine::AudioClipRef audioEscudo, audioAsteroideRoto, audioNaveImpacto, audioNaveDestruida;

    void CrearRondaAsteroides();
    void CrearAsteroide(float velAst);
    // Ship iJugador (1: the upper one) is destroyed: its player loses.
    void NaveDestruida(int iJugador);

    Ctrl_Nave* nave(int numJugador) const;
    // The asteroids in flight.
    int asteroidesEnVuelo() const;

    Juego juego() const override { return Juego::Espacio; }
    nlohmann::json DumpSection() const override;

protected:
    void IniciarJuego() override;

private:
    engine::Co EsperarYCrearAsteroide(float tiempoEspera, float velocidad);
    engine::Co EsperarYCrearRondaAsteroides(float tiempoEspera);
    void LanzarAsteroide(const engine::GameObject& objetivo, float velocidad, float escala);

    bool oleadasEnMarcha = false;
};

}  // namespace duo
