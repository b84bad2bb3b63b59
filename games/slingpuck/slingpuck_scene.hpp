#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: its board, discs,
// computer, labels, sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& SlingPuckRecord();

}  // namespace duo
