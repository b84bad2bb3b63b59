#pragma once
// The game's record (id, scene, title, lesson, icon, text keys) and the scene it builds: the table, both
// hands with their clips, the players' labels and boards, the sounds and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& SlapsRecord();

}  // namespace duo
