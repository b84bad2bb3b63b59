#pragma once
// The lane objects' templates as the scene makes them: shapes without bodies (each lane object moves by
// its transform, and its trigger shape follows), tags and layers, and the effects they give way to.
//
// - Mine ("pinchos"): a dark ten-pointed star round a dark core, its red light blinking; a fiery
//   explosion when hit.
// - Missile ("jetpack_misil"): a silver body pointing left, red nose and fins, a flame behind it; it
//   blows up bigger than a mine.
// - Warning: a blinking yellow sign with a "!" by the right edge, and a faint line across the lane at the
//   missile's height. No shape: nothing meets it.
// - Coin formations (each coin "moneda", a gold disc with a pale star, bursting into sparks when taken):
//   a line of 5, a block of 2 x 3, an arrow of 6, a wave of 5 and a ring of 6. Each comes in just beyond
//   the right edge, and its heights keep all its coins within the lane objects' band.
#include <vector>

#include "engine/core/prefab.hpp"

namespace duo {

const engine::PrefabRef& PrefabMina();
const engine::PrefabRef& PrefabMisil();
const engine::PrefabRef& PrefabAviso();
const std::vector<engine::PrefabRef>& PrefabsPackMonedas();

}  // namespace duo
