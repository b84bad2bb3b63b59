#pragma once
// "Scenes/MagicBox_3D": the two boards of cubes (the bottom player's, and the top player's turned to face
// them), the target pattern between them shown to each player, and the shared match windows.
#include "frame/game_record.hpp"

namespace duo {

const GameRecord& MagicBoxRecord();

}  // namespace duo
