/*
 * Makes the match camera, tagged MainCamera and aimed at the world's origin.
 */
#include "match/match_scene.hpp"

#include "engine/render/camera.hpp"

namespace duo {

engine::Camera& MakeMainCamera(engine::Scene& scene, const MatchCamera& setup) {
    engine::GameObject& object = scene.CreateObject("Main Camera");
    object.SetTag("MainCamera");
    engine::Transform& t = object.transform();
    t.SetLocalEulerAngles(setup.eulerAngles);
    // forward() depends on the rotation just set; stepping back along it keeps the origin centred.
    t.SetLocalPosition(-setup.distance * t.forward());
    auto& camera = object.AddComponent<engine::Camera>();
    camera.backgroundColor = setup.background;
    camera.orthographicSize = setup.orthographicSize;
    return camera;
}

}  // namespace duo
