#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the street, the
// two halves with their gunslingers, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& DuelRecord();

}  // namespace duo
