#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the track, both
// fields, the camels, the launchers, the HUD, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& CamelsRecord();

}  // namespace duo
