#pragma once
// A lane as the scene makes it (see jetpack_layout.hpp for where it stands):
// - the sky, a far and a near skyline drifting at a quarter and half the lane objects' speed, and the
//   floor and ceiling, solid walls whose stripes rush past with the objects (Ctrl_FondoJetpack);
// - the character (Ctrl_JetpackUsuario, tagged "Player"): a pilot in the side's colours with a jetpack
//   whose flame burns while thrusting, on a light dynamic body (mass 0.3, drag 1) with a box about its
//   drawing, that only moves up and down its lane, pulled towards the lane's floor: with the thrust it
//   rises about as fast as it falls;
// - the lane's mine and warning templates, inactive;
// - for the computer's lane, its five zones (Ctrl_DetectorIAJetpack): bands ahead of the character that
//   meet only the lane objects, and draw nothing.
#include "engine/core/ref.hpp"

namespace engine {
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_FondoJetpack;
class Ctrl_JetpackUsuario;

struct JetpackCarril {
    engine::GameObject& carril;
    Ctrl_JetpackUsuario& usuario;
    engine::ParticleSystem& llama;
    Ctrl_FondoJetpack& fondo;
    engine::GameObject& plantillaMina;
    engine::GameObject& plantillaAviso;
};

// Lane iJugador (1: the bottom one, 2: the top one) under the world's root.
JetpackCarril BuildCarril(engine::Transform& mundo, int iJugador);
void MakeZonasCpu(const JetpackCarril& carril);
// The physics layers of the game (jetpack_layout.hpp), set apart for this scene.
void ApartarCapas();

}  // namespace duo
