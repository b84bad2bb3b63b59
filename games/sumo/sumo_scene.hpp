#pragma once
#include "frame/game_record.hpp"
// The scene of the game: its table, actors, labels, sounds and the shared match windows.
namespace engine {
class Scene;
}

namespace duo {

const GameRecord& SumoRecord();

void BuildSumoScene(engine::Scene& scene);

}  // namespace duo
