#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: its table,
// actors, flipper pads, labels, sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& PinballRecord();

}  // namespace duo
