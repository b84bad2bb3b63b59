#pragma once
// Camera: the orthographic view of a scene. It looks along its transform's forward axis (+z), with y up;
// `orthographicSize` is half the visible height in world units, so the logical screen (1080 x 1920)
// shows 2 x orthographicSize world units from bottom to top. A camera at (0, 0, -10) with no rotation is
// the usual 2D view: world x to the right, world y up, 100 pixels per unit at the default size.
//
// Screen points are logical pixels (origin bottom-left, y up); their z is the distance in front of the
// camera. The main camera is the first active camera tagged "MainCamera", else the first active camera.
#include <glm/glm.hpp>

#include "engine/core/color.hpp"
#include "engine/core/component.hpp"
#include "engine/core/ray.hpp"

namespace engine {

class Camera : public Component {
public:
    float orthographicSize = 9.6f;
    Color backgroundColor = Color::Hex(0x1b1f2a);

    static Camera* main();

    float pixelsPerUnit() const;
    // world -> view (camera space: x right, y up, z forward) -> screen.
    glm::mat4 WorldToViewMatrix() const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    Ray ScreenPointToRay(const glm::vec2& screen) const;
    // The direction the camera looks along, in world space.
    glm::vec3 forward() const;
};

}  // namespace engine
