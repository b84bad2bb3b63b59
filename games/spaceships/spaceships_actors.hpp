#pragma once
// The ships, the computer's detector, the asteroid and the short effects as the scene makes them: shapes,
// physics, layers, animations.
//
// - A ship (Ctrl_Nave) is a still object tagged "Player" with its own trigger circle and no body; its
//   drawing (goNave) points at the spawn point, with a thruster glowing behind. Its shield pops up when
//   shown and shimmers while held; its "impacto" animation shakes the ship and flashes it red; its
//   explosion waits, inactive, until the ship is destroyed.
// - The detector is an untagged trigger circle on a child of the computer's ship, on a layer that meets
//   only asteroids, and draws nothing.
// - The asteroid template: a body that feels no gravity (and, with only a trigger, never turns), and a rock
//   that Ctrl_Asteroide3D spins. Its body interpolates between physics steps, so its flight is smooth.
// - Hit: red sparks and a flash at the ship. Shatter: chunks and dust of rock where the asteroid was.
#include <string>

#include "engine/core/prefab.hpp"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_Nave;
class Ctrl_NavesIADetector;

// numJugador 1: the upper ship, in blue, pointing down; 2: the lower one, in red-orange, pointing up.
Ctrl_Nave& MakeNave(engine::Transform& mundo, int numJugador);
Ctrl_NavesIADetector& MakeDetectorIA(Ctrl_Nave& nave);

const engine::PrefabRef& PrefabAsteroide();
const engine::PrefabRef& PrefabParticulasImpacto();
const engine::PrefabRef& PrefabParticulasAsteroide();
// One layer of an effect: particles on a child of `raiz`, drawn over the ships and the asteroids.
engine::ParticleSystem& CapaParticulas(engine::Transform& raiz, const std::string& nombre);

}  // namespace duo
