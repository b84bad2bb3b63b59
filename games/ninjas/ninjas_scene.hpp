#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the two streets
// with their ninjas and templates, the computer's zones, the HUD, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& NinjasRecord();

}  // namespace duo
