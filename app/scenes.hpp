#pragma once
// Every scene of the game, registered by name with the engine.
#include <string>
#include <vector>

#include "frame/scene_names.hpp"

namespace engine {
class Engine;
}

namespace duo {

// The scene the program starts at.
inline const std::string kFirstScene = kSplashScene;

void RegisterScenes(engine::Engine& engine);

// The scene names of the built games (their records'): what the benchmarks measure, so that a new game is
// measured the day it lands.
std::vector<std::string> RegisteredGameScenes();

}  // namespace duo
