#pragma once
// The builders of the application frame's own scenes: the splash (with the application-wide objects) and
// the main menu.
#include "frame/scene_names.hpp"

namespace engine {
class Scene;
}

namespace duo {

void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);

}  // namespace duo
