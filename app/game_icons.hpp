#pragma once
// The icon of every game, drawn by code: a rounded tile in the game's own colour with a picture of what
// the game is about. Index = game id - 1, as GameManager::lIconosJuegos holds them.
#include <vector>

#include "engine/ui/sprite.hpp"

namespace duo {

std::vector<engine::SpriteRef> MakeGameIcons();
engine::SpriteRef MakeChampionshipIcon();

}  // namespace duo
