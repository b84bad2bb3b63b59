#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the pool with
// its launchers, the two hippos, the HUD, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& HiposRecord();

}  // namespace duo
