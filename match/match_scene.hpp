#pragma once
// The start of every match scene: the main camera, the game's controller on an object of its own, the HUD
// canvas for the game's labels, and the shared match windows (pause button, countdown, pause and end
// windows) above it, wired to the controller.
//
//   auto [game, camera, hud] = StartMatchScene<Ctrl_GameHockey>(scene, {hockey::look::kBackground});
#include <string>

#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/scene.hpp"
#include "frame/ui_kit.hpp"
#include "match/match_windows.hpp"

namespace engine {
class Camera;
}

namespace duo {

struct MatchCamera {
    engine::Color background;
    glm::vec3 eulerAngles{0, 0, 0};  // a tilted view for 3D tables
    float distance = 10;             // from the world's origin, along the view
    float orthographicSize = 9.6f;   // half the view's height in world units
};

// The scene's main camera, looking at the world's origin.
engine::Camera& MakeMainCamera(engine::Scene& scene, const MatchCamera& setup);

template <class Controller>
struct MatchScene {
    Controller& game;
    engine::Camera& camera;
    engine::Transform& hud;
};

template <class Controller>
MatchScene<Controller> StartMatchScene(engine::Scene& scene, const MatchCamera& camera,
                                       const std::string& controllerName = "MatchController") {
    engine::Camera& mainCamera = MakeMainCamera(scene, camera);
    auto& game = scene.CreateObject(controllerName).AddComponent<Controller>();
    engine::Transform& hud = ui::MakeCanvas(scene, "HUD", 0).transform();
    InstantiateMatchWindows(scene, game);
    return {game, mainCamera, hud};
}

}  // namespace duo
