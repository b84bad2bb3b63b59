#pragma once
// The scenes of the application frame: the first scene (the splash, with the application-wide objects)
// and the main menu.
namespace engine {
class Scene;
}

namespace duo {

inline constexpr const char* kSplashScene = "Scenes/Splash";
inline constexpr const char* kMenuScene = "Scenes/Menu";

void BuildSplashScene(engine::Scene& scene);
void BuildMenuScene(engine::Scene& scene);

}  // namespace duo
