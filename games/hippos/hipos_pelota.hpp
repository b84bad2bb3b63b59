#pragma once
// The ball template (pfPelota): a dynamic body without gravity, a circle that starts as a trigger, its
// shadow, and its four looks, all hidden until the ball draws one (Ctrl_PelotaHipo::RandomizarPelota):
// yellow and green with one pip (worth 1), pink with two pips (worth 2), black with a minus sign. Balls do
// not turn, so their symbols stay upright and their shadows fall the same way.
#include "engine/core/prefab.hpp"

namespace duo {

const engine::PrefabRef& PrefabPelotaHipo();

}  // namespace duo
