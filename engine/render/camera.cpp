/*
 * Converts points between world space and logical screen pixels for an orthographic camera, and
 * finds the main camera by scanning the active scene before the persistent one. Both directions
 * use the same view matrix and pixel scale, recomputed on each call, so they undo each other up to
 * rounding.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/screen.hpp"

namespace engine {

Camera* Camera::main() {
    Engine& engine = Engine::Current();
    Camera* first = nullptr;
    for (Scene* scene : {&engine.activeScene(), &engine.persistentScene()})
        for (const auto& object : scene->objects()) {
            if (!object->IsAlive() || !object->activeInHierarchy()) continue;
            Camera* camera = object->GetComponent<Camera>();
            if (!camera || !camera->enabled()) continue;
            if (object->CompareTag("MainCamera")) return camera;
            // Only a fallback: the scan goes on, because a tagged camera found later still wins.
            if (!first) first = camera;
        }
    // Null when neither scene has an enabled camera on an active object.
    return first;
}

float Camera::pixelsPerUnit() const { return kScreenHeight * 0.5f / orthographicSize; }

glm::mat4 Camera::WorldToViewMatrix() const {
    const Transform& t = transform();
    // The transform's scale is left out, so scaling the object does not zoom the view.
    const glm::mat4 cameraToWorld = glm::translate(glm::mat4(1), t.position()) * glm::mat4_cast(t.rotation());
    return glm::inverse(cameraToWorld);
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec3 view = glm::vec3(WorldToViewMatrix() * glm::vec4(world, 1));
    const float ppu = pixelsPerUnit();
    // With the camera unrotated at (0, 0, -10), world (1, 2, 0) at 100 pixels per unit gives (640,
    // 1160, 10).
    return {kScreenWidth * 0.5f + view.x * ppu, kScreenHeight * 0.5f + view.y * ppu, view.z};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const float ppu = pixelsPerUnit();
    const glm::vec3 view{(screen.x - kScreenWidth * 0.5f) / ppu, (screen.y - kScreenHeight * 0.5f) / ppu, screen.z};
    return glm::vec3(glm::inverse(WorldToViewMatrix()) * glm::vec4(view, 1));
}

Ray Camera::ScreenPointToRay(const glm::vec2& screen) const {
    // Rays are parallel: the screen point moves only the origin, which lies in the camera's own
    // plane (depth 0).
    return {ScreenToWorldPoint({screen.x, screen.y, 0}), forward()};
}

glm::vec3 Camera::forward() const { return glm::normalize(transform().rotation() * glm::vec3(0, 0, 1)); }

}  // namespace engine
