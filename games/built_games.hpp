#pragma once
// The records of every game that is built, in no particular order (the menu orders its cards itself).
#include <vector>

#include "frame/game_record.hpp"

namespace duo {

std::vector<const GameRecord*> BuiltGames();

}  // namespace duo
