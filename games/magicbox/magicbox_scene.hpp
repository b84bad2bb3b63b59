#pragma once
#include "frame/game_record.hpp"
// "Scenes/MagicBox_3D": the two boards of cubes (the bottom player's, and the top player's turned to face
// them), the target pattern between them shown to each player, and the shared match windows.
namespace engine {
class Scene;
}

namespace duo {

const GameRecord& MagicBoxRecord();

void BuildMagicBoxScene(engine::Scene& scene);

}  // namespace duo
