#pragma once
// Ctrl_SumoGravedad: the Sumo table stands in the plane of the screen with the pit behind it, so its
// gravity pulls along +z, away from the camera, instead of down the screen. It sets the 3D world's
// gravity when the scene is built; the next scene load puts the default back. It pulls harder than the
// Earth does (16 m/s²), so a robot drops out of sight within a second, while the players still watch it
// go.
#include <glm/glm.hpp>

#include "engine/core/component.hpp"

namespace duo {

class Ctrl_SumoGravedad : public engine::Component {
public:
    glm::vec3 gravedad{0, 0, 16};

protected:
    void Awake() override;
};

}  // namespace duo
