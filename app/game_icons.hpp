#pragma once
// The menu's pictures that no game record gives: the championship's, and those of the games still to be
// built, shown on their "Coming soon" cards. A built game paints its own icon (its GameRecord).
#include "engine/ui/sprite.hpp"
#include "frame/juego.hpp"

namespace duo {

// The picture of a game that has no record yet; null for an id the menu does not offer.
engine::SpriteRef PlannedGameIcon(Juego juego);
engine::SpriteRef MakeChampionshipIcon();

}  // namespace duo
