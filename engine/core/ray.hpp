#pragma once
// A half-line in world space: a camera's ray through a screen point, or a physics ray cast.
#include <glm/glm.hpp>

namespace engine {

struct Ray {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};  // unit length
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
