#include "games/sumo/sumo_scene.hpp"

#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"

namespace duo {

// Until the game lands: an empty table, so the menu's button loads a scene.
void BuildSumoScene(engine::Scene& scene) {
    engine::GameObject& camera = scene.CreateObject("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetLocalPosition({0, 0, -10});
    camera.AddComponent<engine::Camera>();
}

}  // namespace duo
