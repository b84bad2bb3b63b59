#pragma once
// The duel's animations, built by code for each object.
//
// A gunslinger's animator (scaled time): "Listo" (default: the gun at the hip, the arm swaying a little),
// "Disparo" (trigger "disparar", from Listo: the arm comes up to aim at the other player in 0.1 s, the
// shot's recoil, then it holds the aim) and "Caido" (trigger "morir", from any state: knocked back and
// down, the hat flying off). Trigger "reiniciar" goes back to Listo from any state, Listo included, so a
// reset never leaves a trigger waiting for a later draw.
//
// The effects: a word display pops in whenever it is shown (scaled time, the same for every word); the
// foul sign slams in; the hit badge pops; the muzzle flash with its smoke and the bullet's streak, and the
// dust of a fall, play
// once each time they are shown and then hide (real time); the radio shakes and sends out its waves on
// "anim0" (scaled time).
#include <vector>

namespace engine {
class Animator;
class GameObject;
class Image;
}  // namespace engine

namespace duo::duel {

struct PartesTirador {
    engine::GameObject& cuerpo;  // everything but the shadow
    engine::GameObject& brazo;   // the drawing arm, turning about the shoulder
    engine::GameObject& mano;    // the other arm
    engine::GameObject& sombrero;
};

engine::Animator& AnimarTirador(engine::GameObject& tirador, const PartesTirador& partes);
// A pop from `desde` times its size whenever `objeto` is activated.
void AnimarAparicion(engine::GameObject& objeto, float desde, bool tiempoReal);
void AnimarFogonazo(engine::GameObject& efecto, engine::Image& fogonazo, engine::Image& humo, engine::Image& estela);
void AnimarPolvo(engine::GameObject& efecto, const std::vector<engine::Image*>& nubes);
engine::Animator& AnimarRadio(engine::GameObject& radio, engine::GameObject& caja, engine::Image& ondas);

}  // namespace duo::duel
