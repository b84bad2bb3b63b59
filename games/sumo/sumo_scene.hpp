#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: its arena,
// robots, colour ring and buttons, labels, sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& SumoRecord();

}  // namespace duo
