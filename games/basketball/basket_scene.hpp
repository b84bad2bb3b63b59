#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: both courts, the
// computer's shooter, the labels, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& BasketRecord();

}  // namespace duo
