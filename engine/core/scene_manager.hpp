#pragma once
// SceneManager: the current engine's scene loading, as game code calls it.
// LoadScene takes effect at the end of the frame: every object of the active scene is destroyed (the
// persistent ones stay), the physics settings go back to their defaults, the new scene's builder runs
// and its components awake, then sceneLoaded fires; Start comes in the next frame. Reloading is loading
// the active scene's own name.
#include <string>

#include "engine/core/engine.hpp"

namespace engine {

class SceneManager {
public:
    static void LoadScene(const std::string& name) { Engine::Current().LoadScene(name); }
    static Scene& GetActiveScene() { return Engine::Current().activeScene(); }
    static void ReloadActiveScene() { LoadScene(GetActiveScene().name()); }
    static Signal<Scene&>& sceneLoaded() { return Engine::Current().sceneLoaded(); }
};

}  // namespace engine
