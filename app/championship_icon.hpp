#pragma once
// The championship's picture on the menu; every game paints its own icon (its GameRecord).
#include "engine/ui/sprite.hpp"

namespace duo {

engine::SpriteRef MakeChampionshipIcon();

}  // namespace duo
