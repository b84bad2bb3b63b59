#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the table, the
// controller's tuning, its sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& MatesRecord();

}  // namespace duo
