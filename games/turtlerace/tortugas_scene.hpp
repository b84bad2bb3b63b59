#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the table with
// both lanes and their turtles, each side's timing bar, button and progress strip, the sounds and the
// shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& TortugasRecord();

}  // namespace duo
