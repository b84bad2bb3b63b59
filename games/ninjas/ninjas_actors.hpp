#pragma once
// The actors as the scene makes them: shapes, physics, animations, effects.
//
// - Spikes (PrefabPinchos): three steel points on a plate, tagged "pinchos", a trigger box of
//   kCajaPinchos and a mover that waits switched off. Made pointing up, for the pavement; the street
//   turns the templates under the eaves over.
// - A coin (PrefabMoneda): a gold disc with a square hole that turns on itself, tagged "moneda", a
//   trigger circle of kRadioMoneda, a mover switched off, and a gold sparkle that waits for its pick-up.
// - A ninja (MakeNinja): a trigger box of kCajaNinja on the street at its place, the drawn runner with its
//   four run-cycle pictures (only the legs and arms change), its jump animator (to the other height in
//   kTLlegada, easing out, the runner turning upside down on the way), a puff at its feet for a jump and
//   red and white stars for a hit.
// - The computer (MakeCpuNinja): Ctrl_CPUNinja, switched off, and its three zones ahead of its ninja, one
//   per height band of the lane, on a layer that meets only spikes and coins; they draw nothing.
#include <string>

#include "engine/core/prefab.hpp"

namespace engine {
class ParticleSystem;
class Transform;
}  // namespace engine

namespace duo {

class Ctrl_CPUNinja;
class Ctrl_Ninja;

const engine::PrefabRef& PrefabPinchos();
const engine::PrefabRef& PrefabMoneda();
// iJugador 1: the upper ninja, in blue; 2: the lower one, in red-orange.
Ctrl_Ninja& MakeNinja(engine::Transform& calle, int iJugador);
Ctrl_CPUNinja& MakeCpuNinja(engine::Transform& calle, Ctrl_Ninja& ninja);
namespace ninjas {
// One layer of an effect: particles on a child of `raiz`, drawn over the streets and the actors.
engine::ParticleSystem& CapaParticulas(engine::Transform& raiz, const std::string& nombre);
}  // namespace ninjas

}  // namespace duo
