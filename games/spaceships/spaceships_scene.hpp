#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: space, the two
// ships with their shields and energy bars, the computer's detector, the sounds and the shared match
// windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& NavesRecord();

}  // namespace duo
