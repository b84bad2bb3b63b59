#pragma once
// Every scene of the game, registered by name with the engine.
#include <string>

#include "frame/scene_names.hpp"

namespace engine {
class Engine;
}

namespace duo {

// The scene the program starts at.
inline const std::string kFirstScene = kSplashScene;

void RegisterScenes(engine::Engine& engine);

}  // namespace duo
