#pragma once
// The builders of the application frame's own scenes: the splash (with the application-wide objects), the
// main menu and the championship's final screen.
#include "frame/scene_names.hpp"

namespace engine {
class Scene;
}

namespace duo {

void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);
void BuildFinChampionshipScene(engine::Scene& scene);

}  // namespace duo
